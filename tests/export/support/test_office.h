#pragma once

#include "export/export_to_spreadsheet.h"
#include "export/libreoffice/office_settings.h"

#include <filesystem>
#include <memory>
#include <vector>

/// A headless office with a throwaway profile and a pipe of its own, which the backend starts at
/// its first use of these settings. Every office the backend starts with them is stopped with its
/// whole process group, and the profile removed, when this ends.
class TestOffice {
public:
    TestOffice();
    ~TestOffice();

    TestOffice(const TestOffice&) = delete;
    TestOffice& operator=(const TestOffice&) = delete;

    automation::libreoffice::OfficeSettings& settings() { return m_settings; }
    const automation::libreoffice::OfficeSettings& settings() const { return m_settings; }
    /// Creates application objects with these settings, whatever the ProgID.
    exporting::ObjectFactory factory() const;

    /// The offices started so far, by process id, which is also their process group's.
    const std::vector<int>& started() const { return *m_started; }

    /// Kills every office started so far and waits until each process of theirs is gone.
    void stopAll();

private:
    std::filesystem::path m_profile;
    std::shared_ptr<std::vector<int>> m_started = std::make_shared<std::vector<int>>();
    automation::libreoffice::OfficeSettings m_settings;
};

/// Kills the process group and reaps what of it this process may reap.
void killOfficeGroup(int group);

/// Whether any process of the group is still alive (zombies aside).
bool groupIsAlive(int group);
