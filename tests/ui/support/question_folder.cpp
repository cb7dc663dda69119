/*
 * Gives a test its own working folder, with or without a question file, and the statements to
 * expect from it. The current folder belongs to the whole process, so two of these must not
 * overlap except when strictly nested.
 */
#include "tests/ui/support/question_folder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace ui::testing {

QuestionFolder::QuestionFolder(const std::optional<QByteArray>& questionFile)
    : m_previous(QDir::currentPath()) {
    if (questionFile) {
        QFile file(m_folder.filePath(QStringLiteral("test.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(*questionFile) != questionFile->size()) {
            throw std::runtime_error("cannot write the question file");
        }
    }
    QDir::setCurrent(m_folder.path());
}

QuestionFolder::~QuestionFolder() {
    // Runs before m_folder is destroyed and deletes the folder, which Windows refuses while it is
    // the current one.
    QDir::setCurrent(m_previous);
}

QString statement(int k) {
    return QStringLiteral("Вопрос %1").arg(k);
}

QByteArray statementLines(int count) {
    // "Вопрос" in Windows-1251: the window must show the file's bytes in that code page.
    const QByteArray word("\xC2\xEE\xEF\xF0\xEE\xF1");
    QByteArray lines;
    for (int k = 1; k <= count; ++k) {
        lines += word + ' ' + QByteArray::number(k) + "\r\n";
    }
    return lines;
}

} // namespace ui::testing
