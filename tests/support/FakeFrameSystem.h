/*
 * Takes the place of the window system behind the plix frame seam: making the fake installs it and
 * keeps the system it replaced, and destroying it installs that one again. Nested fakes therefore
 * have to die in reverse order of their making. Questions are answered from public fields, and
 * orders land in lists, a map or a counter. Only the style bits come back, since a later read of a
 * window sees what was set for it.
 */
#pragma once

#include <plix/FrameSystem.h>

#include <map>
#include <vector>

namespace tovi::test {

/// A window system with the frame rules of a framed desktop, installed while it lives: every
/// answer is a field a test sets, every call is recorded.
class FakeFrameSystem : public plix::FrameSystem {
public:
    struct Placement {
        plix::NativeWindowHandle window;
        QRect rect;
        std::uint32_t flags;
    };

    FakeFrameSystem() : m_previous(plix::installFrameSystem(this)) { }
    ~FakeFrameSystem() override { plix::installFrameSystem(m_previous); }
    FakeFrameSystem(const FakeFrameSystem&) = delete;
    FakeFrameSystem& operator=(const FakeFrameSystem&) = delete;

    int frameMetric(plix::FrameMetric, plix::NativeWindowHandle) const override { return metric; }
    std::uint32_t styleBits(plix::NativeWindowHandle window) const override
    {
        // Looking up with `find` adds no entry, so `bits` lists just the windows that were
        // written; the rest report `initialBits`, 0x100 unless a test changes it.
        const auto found = bits.find(window);
        return found == bits.end() ? initialBits : found->second;
    }
    void setStyleBits(plix::NativeWindowHandle window, std::uint32_t value) override { bits[window] = value; }
    void placeWindow(plix::NativeWindowHandle window, const QRect& rect, std::uint32_t flags) override
    {
        placements.push_back({window, rect, flags});
    }
    bool isMaximized(plix::NativeWindowHandle) const override { return maximized; }
    std::optional<QRect> workArea(plix::NativeWindowHandle) const override { return work; }
    bool isCompositionEnabled() const override { return composition; }
    void extendFrameIntoClientArea(plix::NativeWindowHandle, const QMargins& margins) override
    {
        extended.push_back(margins);
    }
    void resetExtendedFrame(plix::NativeWindowHandle) override { ++resets; }
    int systemVersion() const override { return version; }

    int metric = 4;
    std::uint32_t initialBits = 0x00000100;
    bool maximized = false;
    std::optional<QRect> work = QRect(0, 0, 1920, 1040);
    bool composition = true;
    int version = 0xA0;

    std::map<plix::NativeWindowHandle, std::uint32_t> bits;
    std::vector<Placement> placements;
    std::vector<QMargins> extended;
    int resets = 0;

private:
    plix::FrameSystem* m_previous;
};

}  // namespace tovi::test
