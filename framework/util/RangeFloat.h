#pragma once
/// A pair of floats set together; nothing orders or checks them.

class RangeFloat {
public:
    float min = 0;
    float max = 0;

    RangeFloat() = default;
    RangeFloat(float minValue, float maxValue) : min(minValue), max(maxValue) {}
};
