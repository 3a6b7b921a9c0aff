// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A non-negative integer of at most 3,200 bits, for the exact decimal conversions: the rare
// values whose rounding the 64-bit approximations cannot decide, and the table of powers of
// ten, which is built with it at compile time. It lives on the stack and never allocates.
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace rt {

class BigUnsigned {
public:
    // Enough for every number the conversions build: the 801 digits Val keeps times a power
    // of two of the same size, or a power of five up to 5^1125 times a 54-bit factor.
    static constexpr int kMaxLimbs = 100;

    constexpr BigUnsigned() = default;
    constexpr explicit BigUnsigned(std::uint64_t value)
    {
        while (value != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(value);
            value >>= 32;
        }
    }

    constexpr bool IsZero() const { return size_ == 0; }

    constexpr int BitLength() const
    {
        return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
    }

    // this = this * factor + addend
    constexpr void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0)
    {
        if (factor == 0) {
            *this = BigUnsigned(addend);
            return;
        }
        std::uint64_t carry = addend;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            Append(static_cast<std::uint32_t>(carry));
    }

    constexpr void Multiply(std::uint64_t factor)
    {
        const auto low = static_cast<std::uint32_t>(factor);
        const auto high = static_cast<std::uint32_t>(factor >> 32);
        if (high == 0) {
            MultiplyAdd(low);
            return;
        }
        BigUnsigned upper = *this;
        upper.MultiplyAdd(high);
        upper.ShiftLeft(32);
        MultiplyAdd(low);
        Add(upper);
    }

    constexpr void MultiplyByPowerOfFive(int exponent)
    {
        constexpr std::uint32_t kFiveToThe13 = 1220703125; // the largest power of five in 32 bits
        for (; exponent >= 13; exponent -= 13)
            MultiplyAdd(kFiveToThe13);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 5;
        MultiplyAdd(rest);
    }

    constexpr void Add(const BigUnsigned& other)
    {
        std::uint64_t carry = 0;
        int i = 0;
        for (; i < other.size_; ++i) {
            const std::uint64_t sum = std::uint64_t{i < size_ ? limbs_[i] : 0u} + other.limbs_[i] + carry;
            if (i < size_)
                limbs_[i] = static_cast<std::uint32_t>(sum);
            else
                Append(static_cast<std::uint32_t>(sum));
            carry = sum >> 32;
        }
        for (; carry != 0 && i < size_; ++i) {
            const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
            limbs_[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        if (carry != 0)
            Append(static_cast<std::uint32_t>(carry));
    }

    constexpr void ShiftLeft(int bits)
    {
        if (size_ == 0 || bits == 0)
            return;
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        if (BitLength() + bits > 32 * kMaxLimbs)
            throw std::length_error("BigUnsigned: too many bits");
        if (bitShift != 0) {
            std::uint32_t carry = 0;
            for (int i = 0; i < size_; ++i) {
                const std::uint32_t limb = limbs_[i];
                limbs_[i] = (limb << bitShift) | carry;
                carry = limb >> (32 - bitShift);
            }
            if (carry != 0)
                limbs_[size_++] = carry;
        }
        if (limbShift != 0) {
            for (int i = size_ - 1; i >= 0; --i)
                limbs_[i + limbShift] = limbs_[i];
            for (int i = 0; i < limbShift; ++i)
                limbs_[i] = 0;
            size_ += limbShift;
        }
    }

    // this = this / divisor, rounded down; returns the remainder.
    constexpr std::uint32_t Divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t part = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(part / divisor);
            remainder = part % divisor;
        }
        while (size_ > 0 && limbs_[size_ - 1] == 0)
            --size_;
        return static_cast<std::uint32_t>(remainder);
    }

    // The 64 bits from the leading one down, rounded down, and whether that dropped anything:
    // this = top * 2^(BitLength() - 64) exactly when `exact`.
    struct Leading {
        std::uint64_t top;
        bool exact;
    };
    constexpr Leading Top64() const
    {
        const int length = BitLength();
        if (length <= 64)
            return {length == 0 ? 0 : Bits(0) << (64 - length), true};
        const int from = length - 64;
        bool exact = (limbs_[from / 32] & ((std::uint32_t{1} << (from % 32)) - 1)) == 0;
        for (int i = from / 32 - 1; exact && i >= 0; --i)
            exact = limbs_[i] == 0;
        return {Bits(from), exact};
    }

    friend constexpr int Compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.size_ != b.size_)
            return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    constexpr std::uint64_t Limb(int i) const { return i < size_ ? limbs_[i] : 0; }

    // The 64 bits from bit `from` upwards.
    constexpr std::uint64_t Bits(int from) const
    {
        const int i = from / 32;
        const int shift = from % 32;
        const std::uint64_t lower = (Limb(i) | (Limb(i + 1) << 32)) >> shift;
        return shift == 0 ? lower : lower | (Limb(i + 2) << (64 - shift));
    }

    constexpr void Append(std::uint32_t limb)
    {
        if (size_ == kMaxLimbs)
            throw std::length_error("BigUnsigned: too many bits");
        limbs_[size_++] = limb;
    }

    std::array<std::uint32_t, kMaxLimbs> limbs_{};
    int size_ = 0;
};

// Compares a * 2^aShift with b * 2^bShift (shifts may be negative); -1, 0 or 1.
constexpr int CompareScaled(BigUnsigned a, int aShift, BigUnsigned b, int bShift)
{
    if (a.IsZero() || b.IsZero())
        return a.IsZero() == b.IsZero() ? 0 : (a.IsZero() ? -1 : 1);
    const int aTop = a.BitLength() + aShift;
    const int bTop = b.BitLength() + bShift;
    if (aTop != bTop)
        return aTop < bTop ? -1 : 1;
    // Both have their leading one at the same place: shifting the one with the larger shift
    // makes it no longer than the other.
    if (aShift > bShift)
        a.ShiftLeft(aShift - bShift);
    else
        b.ShiftLeft(bShift - aShift);
    return Compare(a, b);
}

} // namespace rt
