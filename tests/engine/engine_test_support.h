#pragma once

#include "engine/director.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::testing {

// A renderer that writes down what it is asked to do.
class RecordingRenderer : public Renderer {
public:
    struct Fill {
        Vec2 corners[4];
        Color4B color;
    };
    std::vector<std::string> calls; // "begin", "end", "fill", "quad", "push", "pop"
    std::vector<Fill> fills;
    std::vector<Rect> clips;
    std::vector<Rect> pixelRequests;

    void beginFrame(Color4B) override { calls.push_back("begin"); }
    void endFrame() override { calls.push_back("end"); }
    void drawQuad(Texture*, const Vec2[4], const Vec2[4], Color4B, bool) override { calls.push_back("quad"); }
    void fillQuad(const Vec2 corners[4], Color4B color) override {
        calls.push_back("fill");
        Fill f;
        for (int i = 0; i < 4; ++i) {
            f.corners[i] = corners[i];
        }
        f.color = color;
        fills.push_back(f);
    }
    void pushClip(Rect r) override {
        calls.push_back("push");
        clips.push_back(r);
    }
    void popClip() override { calls.push_back("pop"); }
    Image readPixels(Rect r) override {
        pixelRequests.push_back(r);
        Image image;
        image.width = static_cast<int>(r.size.width);
        image.height = static_cast<int>(r.size.height);
        image.rgba.assign(static_cast<std::size_t>(image.width * image.height * 4), 7);
        return image;
    }
};

// A node that notes its draws (with the colour it was given) and its destruction in a shared log.
class Probe : public Node {
public:
    static Probe* create(std::string name, std::vector<std::string>* log = nullptr) {
        return new Probe(std::move(name), log);
    }
    ~Probe() override {
        if (log_ != nullptr) {
            log_->push_back("~" + name_);
        }
    }
    void draw(Renderer&, const Affine& world, Color4B color) override {
        lastWorld = world;
        lastColor = color;
        ++draws;
        if (log_ != nullptr) {
            log_->push_back(name_);
        }
    }
    void update(float dt) override {
        updates.push_back(dt);
        if (onUpdate) {
            onUpdate(dt);
        }
    }
    void onEnter() override {
        if (log_ != nullptr) {
            log_->push_back("enter " + name_);
        }
        Node::onEnter();
    }
    void onExit() override {
        if (log_ != nullptr) {
            log_->push_back("exit " + name_);
        }
        Node::onExit();
    }

    Affine lastWorld;
    Color4B lastColor;
    int draws = 0;
    std::vector<float> updates;
    std::function<void(float)> onUpdate;

private:
    Probe(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    std::string name_;
    std::vector<std::string>* log_;
};

// A scene that notes its life in a log.
class ProbeScene : public Scene {
public:
    static ProbeScene* create(std::string name, std::vector<std::string>* log) { return new ProbeScene(name, log); }
    ~ProbeScene() override { log_->push_back("~" + name_); }
    void onEnter() override {
        log_->push_back("enter " + name_);
        Scene::onEnter();
    }
    void onExit() override {
        log_->push_back("exit " + name_);
        Scene::onExit();
    }

private:
    ProbeScene(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    std::string name_;
    std::vector<std::string>* log_;
};

// Every engine test starts and ends with a clean director and a running scene.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override {
        Director::get().reset();
        scene = Scene::create();
        Director::get().runWithScene(scene);
    }
    void TearDown() override { Director::get().reset(); }

    // Runs frames of 1/60 s; returns the director's frame count afterwards.
    unsigned long long runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            Director::get().mainLoopStep(Frame);
        }
        return Director::get().getFrameCount();
    }
    // Inside a callback: the number (from 1) of the frame being run.
    static unsigned long long frameInProgress() { return Director::get().getFrameCount() + 1; }

    Scene* scene = nullptr;
    // Probes write here; it outlives the tear-down, in which they still leave and die.
    std::vector<std::string> log;
};

} // namespace eng::testing
