#pragma once
/// The two frame-time caps of the clamped frame times: one 60-per-second frame and one 30-per-second frame.

class FrameTimes {
public:
    static constexpr float High = 1.0f / 60.0f;  // 0.016666668
    static constexpr float Low = 1.0f / 30.0f;   // 0.033333335
};
