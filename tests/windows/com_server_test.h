/*
 * Gives a test three things that depend on each other: a COM apartment, a registered server and a
 * connection to that server's recorder. SetUp checks the first and builds the other two in that
 * order, and TearDown drops those two in reverse. A derived fixture picks the kind of server
 * through the constructor.
 */
#pragma once

#include "tests/windows/com_apartment.h"
#include "tests/windows/recorder_client.h"
#include "tests/windows/server_registration.h"

#include <gtest/gtest.h>
#include <optional>

/// A test in the apartment of the program's UI thread, with the test server registered as
/// "Excel.Application" and its recorder at hand.
class ComServerTest : public testing::Test {
protected:
    explicit ComServerTest(ServerKind kind) : m_kind(kind) {}

    void SetUp() override {
        if (!runningUnderWine()) {
            GTEST_SKIP() << "registers its own \"Excel.Application\", which only a Wine prefix may "
                            "take";
        }
        ASSERT_TRUE(m_apartment.entered());
        m_registration.emplace(m_kind);
        m_recorder.emplace(m_registration->recorder());
        // Connecting has cleared the log but not the count of live objects, so a leaked object
        // still shows here.
        ASSERT_EQ(m_recorder->liveObjects(), 0) << "objects left over from an earlier test";
    }

    void TearDown() override {
        // Goes before the registration it was made from. After a skipped SetUp both are empty and
        // the resets do nothing.
        m_recorder.reset();
        m_registration.reset();
    }

    RecorderClient& recorder() { return *m_recorder; }

private:
    ServerKind m_kind;
    ComApartment m_apartment;
    std::optional<TestServerRegistration> m_registration;
    std::optional<RecorderClient> m_recorder;
};

inline const char* kindName(ServerKind kind) {
    return kind == ServerKind::InProcess ? "InProcess" : "LocalServer";
}
