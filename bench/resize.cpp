// The cost of one repaint step while the results window is resized between 800 x 500 and
// 1600 x 1000, as a user dragging its corner would: resize, let the layout settle, repaint.
#include "ui/program_windows.h"
#include "ui/unit3.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double TargetMilliseconds = 3.0;

double stepMilliseconds(QWidget& window, const QSize& size) {
    QElapsedTimer timer;
    timer.start();
    window.resize(size);
    // Delivers the layout requests that the resize posted, so the repaint shows the settled
    // layout. repaint then paints at once, where update would only queue the paint and leave it
    // out of the time.
    QCoreApplication::sendPostedEvents();
    window.repaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values: index 25 of 50. The list must
    // not be empty.
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const ui::ProgramWindows windows;
    QWidget& window = *ui::Form3;
    window.show();
    QCoreApplication::processEvents();

    const QSize small(800, 500);
    const QSize large(1600, 1000);
    const QSize target(1300, 701);
    std::vector<double> sweep;
    for (int round = 0; round < 5; ++round) {
        for (int step = 0; step <= 80; ++step) {
            // Odd rounds run backwards, so the size never jumps from one end to the other; t = 40
            // gives 1200 x 750.
            const int t = round % 2 == 0 ? step : 80 - step;
            const QSize size(small.width() + (large.width() - small.width()) * t / 80,
                             small.height() + (large.height() - small.height()) * t / 80);
            sweep.push_back(stepMilliseconds(window, size));
        }
    }
    std::vector<double> atTarget;
    for (int round = 0; round < 50; ++round) {
        // This step's time is dropped. It moves the window one pixel off the target, from below
        // and above in turn, so that the timed step is a real resize.
        stepMilliseconds(window, round % 2 == 0 ? QSize(1299, 700) : QSize(1301, 702));
        atTarget.push_back(stepMilliseconds(window, target));
    }
    const double atTargetMedian = median(atTarget);
    std::printf("median step over the sweep: %.2f ms (%zu steps)\n", median(sweep), sweep.size());
    std::printf("median step at 1300 x 701:  %.2f ms\n", atTargetMedian);
    std::printf("  %s step at 1300 x 701 <= %.0f ms\n",
                atTargetMedian <= TargetMilliseconds ? "met    " : "NOT MET", TargetMilliseconds);
    return 0;
}
