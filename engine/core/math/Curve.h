#pragma once
/// A key-framed easing curve: keys sorted by time, each with a value and tangents; between two keys the value
/// follows the cubic Hermite curve of their values and tangents (out-tangent of the left key, in-tangent of the
/// right one, in value per unit of time); before the first key and after the last it stays at that key's value.
/// A curve without keys counts as absent: IsEmpty() is true and Evaluate gives 0, and users fall back to linear
/// progress. One key makes a constant curve.

#include <initializer_list>
#include <vector>

namespace engine {

class Curve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;

        constexpr Keyframe() = default;
        /// A key with flat (zero) tangents.
        constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
        constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
            : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
        constexpr bool operator==(const Keyframe&) const = default;
    };

    /// An absent curve (no keys).
    Curve() = default;
    /// The curve of these keys (as AddKey would take them one by one).
    Curve(std::initializer_list<Keyframe> keys);
    /// The curve of these keys (as AddKey would take them one by one).
    explicit Curve(const std::vector<Keyframe>& keys);

    /// True when the curve has no keys (an absent curve).
    bool IsEmpty() const { return m_keys.empty(); }
    /// The value at `time`: 0 without keys, the key value outside the key range, Hermite between keys.
    /// A segment with an infinite tangent at either end holds the left key's value (a step).
    float Evaluate(float time) const;

    /// Inserts `key` in time order and returns its index; a key at a time already taken, or a non-finite time,
    /// is refused and gives -1.
    int AddKey(const Keyframe& key);
    /// AddKey of a key with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Replaces key `index` by `key` (re-sorted); returns its new index, or -1 (curve unchanged) for a bad
    /// index or a time taken by another key.
    int MoveKey(int index, const Keyframe& key);
    /// Removes key `index`; a bad index changes nothing.
    void RemoveKey(int index);
    /// Replaces all keys (sorted; later keys at a time already taken are dropped).
    void SetKeys(const std::vector<Keyframe>& keys);
    /// Removes every key: the curve becomes absent.
    void Clear() { m_keys.clear(); }

    /// The keys in time order.
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    /// The number of keys.
    int Length() const { return static_cast<int>(m_keys.size()); }
    /// Key `index`; a bad index logs an error and gives a zero key.
    const Keyframe& operator[](int index) const;

    /// Exact comparison of the keys.
    bool operator==(const Curve& other) const { return m_keys == other.m_keys; }
    bool operator!=(const Curve& other) const { return !(*this == other); }

    /// A straight line from (t0, v0) to (t1, v1), both tangents of both keys the slope. Equal times give a single
    /// key at v1 (the end state).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// An S-curve from (t0, v0) to (t1, v1) with flat ends. Equal times give a single key at v1.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    /// The value v held from t0 to t1 (two flat keys; one when the times are equal).
    static Curve Constant(float t0, float t1, float v);

private:
    std::vector<Keyframe> m_keys;
};

} // namespace engine
