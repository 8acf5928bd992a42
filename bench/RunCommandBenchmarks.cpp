// The main window's run command on the largest batch (9999 strings of 99 characters),
// offscreen: from the command to the scrolled list with the clipboard set.
#include "TForm1.h"
#include "TNValEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

using namespace voxtane;

namespace {

// The window as a person leaves it for the largest run, with its own CSPRNG source.
class LargestRun {
public:
    LargestRun()
    {
        form.show();
        form.activateWindow();
        // Offscreen the window may report active late; the run does not depend on it.
        (void)QTest::qWaitForWindowActive(&form);
        form.findChild<TNValEdit*>(QStringLiteral("NValEdit1"))->SetValue(99);
        form.findChild<TNValEdit*>(QStringLiteral("NValEdit2"))->SetValue(9999);
    }

    TForm1 form;
};

void CheckResult(benchmark::State& state, const TForm1& form)
{
    // 9999 lines of 99 characters, each followed by CR LF.
    if (QGuiApplication::clipboard()->text().size() != 9999 * 101)
        state.SkipWithError("the clipboard does not hold the run");
    if (form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->document()->blockCount() != 10000)
        state.SkipWithError("the list does not hold the run");
}

void BM_RunCommand(benchmark::State& state)
{
    LargestRun run;
    for (auto _ : state)
        run.form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    CheckResult(state, run.form);
}
BENCHMARK(BM_RunCommand)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same, and the window painted afterwards, as the user next sees it.
void BM_RunCommandAndPaint(benchmark::State& state)
{
    LargestRun run;
    for (auto _ : state) {
        run.form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        run.form.repaint();
    }
    CheckResult(state, run.form);
}
BENCHMARK(BM_RunCommandAndPaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
