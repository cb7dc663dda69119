// Preloaded into the program by tools/screenshots: walks through the three windows with
// placeholder answers the way a user would, and saves a picture of each window into the folder
// named by AGGRESSION_SCREENSHOTS as form1.png, form2.png and form3.png. The program ends with
// status 0 once all three are saved, or 1, saying why, when a step cannot be taken.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace {

constexpr int PollMilliseconds = 50;
constexpr int SettleMilliseconds = 400;
constexpr int AnswerCount = 75;

void stop(const QString& why) {
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(why));
    QCoreApplication::exit(1);
}

QWidget* shownWindow(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

template <typename Control> Control* control(const QWidget* window, const QString& name) {
    auto* found = window->findChild<Control*>(name);
    if (found == nullptr) {
        stop(QStringLiteral("%1 has no %2").arg(window->objectName(), name));
    }
    return found;
}

/// Runs `next` with the window once it is shown and has had time to paint.
void whenShown(const QString& name, const std::function<void(QWidget*)>& next, int waited = 0) {
    if (QWidget* window = shownWindow(name)) {
        QTimer::singleShot(SettleMilliseconds, window, [window, next] { next(window); });
    } else if (waited > 10000) {
        stop(name + QStringLiteral(" was never shown"));
    } else {
        QTimer::singleShot(PollMilliseconds, qApp,
                           [=] { whenShown(name, next, waited + PollMilliseconds); });
    }
}

/// Saves what the display shows of the window, frame excluded.
bool save(QWidget* window, const QString& file) {
    const QString path = QDir(qEnvironmentVariable("AGGRESSION_SCREENSHOTS")).filePath(file);
    const QPixmap picture = window->screen()->grabWindow(window->winId());
    if (!picture.save(path)) {
        stop(QStringLiteral("cannot write ") + path);
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool click(const QWidget* window, const QString& name) {
    auto* button = control<QAbstractButton>(window, name);
    if (button != nullptr) {
        button->click();
    }
    return button != nullptr;
}

void onResults(QWidget* form3) {
    if (save(form3, QStringLiteral("form3.png"))) {
        QCoreApplication::exit(0);
    }
}

void onQuestions(QWidget* form2) {
    if (!save(form2, QStringLiteral("form2.png"))) {
        return;
    }
    for (int question = 0; question < AnswerCount; ++question) {
        if (!click(form2, QStringLiteral("RadioButton%1").arg(question % 4 + 1)) ||
            !click(form2, QStringLiteral("Button1"))) {
            return;
        }
    }
    if (!click(form2, QStringLiteral("Button2"))) {
        return;
    }
    whenShown(QStringLiteral("Form3"), onResults);
}

void onRegistration(QWidget* form1) {
    const struct {
        const char* name;
        const char* text;
    } details[] = {
        {"Edit1", "Иванова"}, {"Edit2", "Анна"},       {"Edit5", "34"},
        {"Edit6", "высшее"},  {"Edit3", "Московская"}, {"Edit4", "Коломна"},
    };
    for (const auto& [name, text] : details) {
        if (auto* edit = control<QLineEdit>(form1, QString::fromLatin1(name))) {
            edit->setText(QString::fromUtf8(text));
        }
    }
    if (auto* sex = control<QComboBox>(form1, QStringLiteral("ComboBox1"))) {
        sex->setCurrentIndex(1);
    }
    QTimer::singleShot(SettleMilliseconds, form1, [form1] {
        if (save(form1, QStringLiteral("form1.png"))) {
            click(form1, QStringLiteral("Button1"));
            whenShown(QStringLiteral("Form2"), onQuestions);
        }
    });
}

void arm() {
    QTimer::singleShot(0, qApp, [] { whenShown(QStringLiteral("Form1"), onRegistration); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(arm)
