// Times the Win32 window's run command on the three sizes the goals name, with the list
// filled, selected, scrolled, painted and copied, and splits each run into generation,
// list and clipboard. Runs under Wine on an X server; prints a table of medians.
//   run_command_bench_win32 [repeats]
#include "NValKeyEntry.h"

#include "MessageLoop.h"
#include "OutputList.h"
#include "OutputListBuffer.h"
#include "RunSettings.h"
#include "ScrollBack.h"
#include "SensitiveClipboard.h"
#include "StringGenerator.h"
#include "SystemRandomSource.h"
#include "TForm1.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace voxtane;
using Clock = std::chrono::steady_clock;

namespace {

// Handles every message already queued and returns once the queue is empty, without waiting for
// more, so work the window posted is done before the next step is timed.
void Pump(TForm1& form)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        ProcessMessage(form, message);
}

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Takes a copy so the caller's order is kept; with an even count it picks the upper middle value,
// e.g. four sorted values give the third. The repeat count is at least 1, so the vector is never
// empty.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The list painted as the user then sees it.
void Paint(HWND list)
{
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Seconds spent in each of the three parts of one run.
struct Split {
    double generation, list, clipboard;
};

// The run command's steps, one by one, as Button1Click takes them.
Split TimeParts(TForm1& form, RandomSource& random, const GenerationSettings& settings)
{
    // This second run makes its own batch, so its split is of a different batch from the one the
    // whole-run figure timed.
    const auto start = Clock::now();
    OutputListBuffer lines;
    GenerateBatch(settings, lines, random);
    const auto generated = Clock::now();
    // The one UTF-16 text is built once and serves both the list and the clipboard, as in the run
    // command.
    const std::u16string text = ClipboardText(lines.ListText());
    form.List().SetText(text);
    form.List().ScrollToEnd();
    form.List().SelectAll();
    form.List().ScrollUp(RunScrollBackLines);
    Paint(form.List().Handle());
    const auto listed = Clock::now();
    // A failed copy is only reported; its time is still recorded.
    if (!CopySensitiveText(form.Handle(), text, lines.ClipboardBytes()))
        std::fputs("copy failed\n", stderr);
    const auto copied = Clock::now();
    return {Seconds(start, generated), Seconds(generated, listed), Seconds(listed, copied)};
}

} // namespace

int main(int argc, char** argv)
{
    // With no argument 5 repeats are run; a non-numeric or non-positive argument gives at least 1.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    OutputList::LoadRichEdit();
    SystemRandomSource random;
    // The window and TimeParts draw from the same source.
    TForm1 form(&random);
    ShowWindow(form.Handle(), SW_SHOW);
    SetForegroundWindow(form.Handle());
    Pump(form);

    struct Size {
        int count, length;
    };
    std::printf("%-10s %10s %12s %8s %10s\n", "run", "whole (s)", "generation", "list", "clipboard");
    // Each size is count by length: 1000 strings of 16, 9999 of 8, 9999 of 99.
    for (const Size size : {Size{1000, 16}, Size{9999, 8}, Size{9999, 99}}) {
        form.NumericField(ControlNamed("NValEdit1").id).SetValue(size.length);
        form.NumericField(ControlNamed("NValEdit2").id).SetValue(size.count);
        Pump(form);
        std::vector<double> whole, generation, list, clipboard;
        for (int i = 0; i < repeats; ++i) {
            const auto start = Clock::now();
            // BM_CLICK is handled before SendMessageW returns, so the whole figure covers the
            // window's own run plus a paint of the list; the pump after it falls outside that
            // figure.
            SendMessageW(form.Control(ControlNamed("Button1").id), BM_CLICK, 0, 0);
            Paint(form.List().Handle());
            whole.push_back(Seconds(start, Clock::now()));
            Pump(form);

            // The settings are built by hand here rather than read from the window, with this
            // size's length and count.
            RunControls read;
            read.lengthMode = true;
            read.digits = read.upperCase = read.lowerCase = read.symbols = read.moreDigits = true;
            read.excludedChars = "-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|";
            read.length = size.length;
            read.count = size.count;
            const Split split = TimeParts(form, random, SettingsFromControls(read));
            generation.push_back(split.generation);
            list.push_back(split.list);
            clipboard.push_back(split.clipboard);
            Pump(form);
        }
        std::printf("%4d x %-3d %10.3f %12.3f %8.3f %10.3f\n", size.count, size.length, Median(whole),
                    Median(generation), Median(list), Median(clipboard));
        std::fflush(stdout);
    }
    return 0;
}
