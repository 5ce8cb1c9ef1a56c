#pragma once
/// The display scale factor of the device: always 1 here.

class DeviceDisplay {
public:
    static constexpr float scaleFactor = 1.0f;
};
