#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace ui::testing {

/// A working folder of the test's own, holding the question file "test.txt" with the given bytes,
/// or no question file at all. The former working folder is restored when it ends.
class QuestionFolder {
public:
    explicit QuestionFolder(const std::optional<QByteArray>& questionFile);
    ~QuestionFolder();

    QuestionFolder(const QuestionFolder&) = delete;
    QuestionFolder& operator=(const QuestionFolder&) = delete;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

/// Statement k as the question window shows it: "Вопрос k".
QString statement(int k);

/// `count` lines holding statement 1 to statement `count`, in Windows-1251 with CR LF line ends.
QByteArray statementLines(int count);

} // namespace ui::testing
