#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace enginetest {

// Keeps the platform log lines of a test so it can assert on them.
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };
    LogCapture() {
        platform::Log::setSink([this](platform::LogLevel level, std::string_view line) {
            lines.push_back({level, std::string(line)});
        });
    }
    ~LogCapture() { platform::Log::setSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.level == platform::LogLevel::Error) out.push_back(l.text);
        return out;
    }
    bool hasError(std::string_view part) const {
        for (const auto& l : lines)
            if (l.level == platform::LogLevel::Error && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<Line> lines;
};

// What the probes saw, in order: "label.Hook".
struct Journal {
    std::vector<std::string> entries;
    void add(const std::string& label, const char* hook) { entries.push_back(label + "." + hook); }
    std::vector<std::string> take() { return std::exchange(entries, {}); }
};

// Writes every life-cycle call it receives into a journal.
class Probe : public platform::Component {
public:
    Probe(std::shared_ptr<Journal> journal, std::string label) : journal_(std::move(journal)), label_(std::move(label)) {}
    void Awake() override { journal_->add(label_, "Awake"); }
    void OnEnable() override { journal_->add(label_, "OnEnable"); }
    void Start() override { journal_->add(label_, "Start"); }
    void Update() override {
        journal_->add(label_, "Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { journal_->add(label_, "OnDisable"); }
    void OnDestroy() override { journal_->add(label_, "OnDestroy"); }

    std::function<void()> onUpdate;

private:
    std::shared_ptr<Journal> journal_;
    std::string label_;
};

// A component with nothing of its own, to own sequences.
class Host : public platform::Component {};

// An engine stepped at a fixed 1/60 s, with its log captured.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.frame(kStep);
    }
    std::int64_t frame() { return engine.clock().frame(); }
    void build(const std::function<void(platform::Scene&)>& fn) { engine.buildScene("Test", fn); }

    LogCapture log;  // first in, last out: it hears the engine's teardown
    platform::Engine engine;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

}  // namespace enginetest
