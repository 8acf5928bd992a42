#pragma once

#include "FailureReporter.h"
#include "FormHost.h"
#include "FormLayout.h"
#include "TestRandomSources.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A window without a toolkit: the controls' states as the layout starts them, and a log
// of every call FormCore makes, in order ("read Edit2", "list", "copy", "scroll 1000", ...).
// It is the toolkit of its own failure reporter too, so its boxes ("warn") and the queued
// call that shows one once the event is done ("queue warning") go into the same log.
class FakeFormHost final : public voxtane::FormHost, public voxtane::FailureToolkit {
public:
    using ControlId = voxtane::ControlId;
    using CaptionTone = voxtane::CaptionTone;

    struct Warning {
        std::string title;
        std::string text;
    };

    FakeFormHost()
    {
        for (const voxtane::ControlLayout& control : voxtane::FormControls()) {
            checked[control.id] = control.checked;
            enabled[control.id] = control.enabled;
            if (control.kind == voxtane::ControlKind::TextField)
                texts[control.id] = std::string(control.caption);
            if (control.kind == voxtane::ControlKind::LabelPanel)
                tones[control.id] = CaptionTone::Normal;
        }
        for (const voxtane::NumericFieldLayout& field : voxtane::NumericFieldLayouts())
            shown[field.id] = field.value;
    }

    bool IsChecked(ControlId id) const override
    {
        Log("read", id);
        return checked.at(id);
    }
    std::string Text(ControlId id) const override
    {
        Log("read", id);
        return texts.at(id);
    }
    long double ShownValue(ControlId id) const override
    {
        Log("read", id);
        return shown.at(id);
    }

    void SetListText(std::u16string_view text) override
    {
        log.push_back("list");
        list = text;
        selected = false;
    }
    void SelectAllOfList() override
    {
        log.push_back("select");
        selected = true;
    }
    bool CopySensitiveText(std::u16string_view text, std::string_view cp932) override
    {
        log.push_back("copy");
        if (clipboardHeldByAnother)
            return false;
        clipboardText = text;
        clipboardBytes = cp932;
        return true;
    }
    void ScrollListUp(int displayLines) override { log.push_back("scroll " + std::to_string(displayLines)); }

    voxtane::FailureReporter& Failures() override { return failures; }

    // FailureToolkit: the queued call is left to the test (FormCore::ShowQueuedWarning).
    void ShowWaitingAfterEvent(voxtane::FailureReporter&) override { log.push_back("queue warning"); }
    void ShowWarning(std::string_view title, std::string_view text) override
    {
        log.push_back("warn");
        warnings.push_back({std::string(title), std::string(text)});
        if (whileWarningShows)
            whileWarningShows();
    }
    void LastResort(std::string_view text) noexcept override
    {
        log.push_back("last resort");
        lastResort = text;
    }

    void SetEnabled(ControlId id, bool on) override
    {
        Log(on ? "enable" : "disable", id);
        enabled[id] = on;
    }
    void SetCaptionTone(ControlId id, CaptionTone tone) override
    {
        Log(tone == CaptionTone::Greyed ? "grey" : "ungrey", id);
        tones[id] = tone;
    }

    void SetStrengthHint(std::string_view text) override
    {
        log.push_back("hint");
        hint = text;
    }

    // The list as lines, without their line breaks.
    std::vector<std::u16string> ListLines() const
    {
        std::vector<std::u16string> lines;
        for (std::size_t start = 0, end; (end = list.find(u'\n', start)) != std::u16string::npos; start = end + 1)
            lines.push_back(list.substr(start, end - start));
        return lines;
    }

    std::map<ControlId, bool> checked;
    std::map<ControlId, std::string> texts;
    std::map<ControlId, long double> shown;
    std::map<ControlId, bool> enabled;
    std::map<ControlId, CaptionTone> tones;

    std::u16string list = u"an earlier run\n";
    bool selected = false;
    bool clipboardHeldByAnother = false;
    std::u16string clipboardText = u"held before";
    std::string clipboardBytes = "held before";
    std::vector<Warning> warnings;
    // Runs inside the modal box, as the events its own message loop lets through would.
    std::function<void()> whileWarningShows;
    std::string lastResort;
    voxtane::FailureReporter failures{*this};
    std::string hint;

    mutable std::vector<std::string> log;

private:
    void Log(const char* what, ControlId id) const
    {
        log.push_back(std::string(what) + " " + std::string(voxtane::Layout(id).name));
    }
};

// Serves the counting bytes, and notes in a log (the host's, to see the two in one order)
// when it is seeded and when a draw starts, once for each stretch of draws between other
// entries.
class LoggingRandomSource final : public PositionedByteSource {
public:
    explicit LoggingRandomSource(std::vector<std::string>& log) : log_(log) {}

    std::span<const unsigned char> UnusedBytes() override
    {
        if (log_.empty() || log_.back() != "draw")
            log_.push_back("draw");
        return PositionedByteSource::UnusedBytes();
    }
    void Randomize() override { log_.push_back("randomize"); }

private:
    unsigned char ByteAt(std::uint64_t position) const override { return static_cast<unsigned char>(position); }

    std::vector<std::string>& log_;
};
