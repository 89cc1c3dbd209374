/*
 * Plain value types passed by copy: float vectors that start at zero, with arithmetic for three
 * components, and byte-channel colours that start opaque white.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Compares exactly, with no tolerance: results that differ only by rounding are unequal, and a
    // NaN component equals nothing.
    friend bool operator==(Vec3 a, Vec3 b) = default;
    static Vec3 one() { return {1, 1, 1}; }
    static Vec3 zero() { return {0, 0, 0}; }
};

inline float distance(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Colour with 0..255 channels, as designers pick them.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color, Color) = default;
};

}  // namespace platform
