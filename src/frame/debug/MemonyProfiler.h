#pragma once

#include <string>
#include <vector>

#include "frame/device/FrameRate.h"

namespace GameWorld {

/// The memory profiler: where it is placed, and in developer mode, it shows memory, frame rate and object counts.
class MemonyProfiler final : public Component {
public:
    int frequency = 1;    ///< Refreshes in a second.
    bool compare = true;  ///< Shows the last record, and the change since.

    /// The three lines: frames per second, the heap in use, and all the memory of the process.
    std::string luaSize = "FPS :";
    std::string vardoSize = "Vardo : ";
    std::string orvelSize = "Orvel : ";

    void onDebugChange(bool b) { setEnabled(b); }
    /// Keeps the figures as they are now, to compare with.
    void record();

private:
    void configure(const Element& element) override;
    void onEnabled() override;
    void onUpdate() override;
    void onOverlay() override;

    bool isComparing() const { return compare && !luaRecord.empty(); }
    std::string memoryLine(std::string_view title, float bytes, const std::vector<float>& records) const;
    void drawFigures(const Rect& area);

    static inline FrameCounter counter_;

    float lastTime = 0;
    float curLuaSize = 0, curVardoSize = 0, curOrvelSize = 0;
    std::vector<float> luaRecord, vardoRecord, orvelRecord;
};

}  // namespace GameWorld
