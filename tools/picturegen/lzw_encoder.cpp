// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The variable-length LZW compression of GIF image data.
#include "lzw_encoder.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace picturegen {

namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;

// Packs codes of varying width into bytes, least significant bit first.
class BitPacker {
  public:
    void put(int code, int bits) {
        pending_ |= static_cast<std::uint32_t>(code) << pendingBits_;
        pendingBits_ += bits;
        while (pendingBits_ >= 8) {
            bytes_.append(static_cast<char>(pending_ & 0xff));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }

    QByteArray finish() {
        if (pendingBits_ > 0) {
            bytes_.append(static_cast<char>(pending_ & 0xff));
        }
        pending_ = 0;
        pendingBits_ = 0;
        return bytes_;
    }

  private:
    QByteArray bytes_;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

}  // namespace

LzwEncoder::LzwEncoder(int minimumCodeSize) : minimumCodeSize_(minimumCodeSize) {
    assert(minimumCodeSize >= 2 && minimumCodeSize <= 8);
}

QByteArray LzwEncoder::encode(const std::vector<std::uint8_t>& indices) const {
    const int alphabet = 1 << minimumCodeSize_;
    const int clearCode = alphabet;
    const int endCode = alphabet + 1;

    // next[code * alphabet + index] is the code of the string `code` followed by `index`, 0 if not yet known
    // (0 is never the code of a string of two or more indices).
    std::vector<std::uint16_t> next(static_cast<std::size_t>(kTableSize) * alphabet, 0);
    int nextCode = endCode + 1;
    int codeBits = minimumCodeSize_ + 1;

    BitPacker packer;
    packer.put(clearCode, codeBits);
    if (indices.empty()) {
        packer.put(endCode, codeBits);
        return packer.finish();
    }

    for (std::uint8_t index : indices) {
        if (index >= alphabet) {
            throw std::invalid_argument("colour index outside the code alphabet");
        }
    }

    int prefix = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int index = indices[i];
        const std::size_t slot = static_cast<std::size_t>(prefix) * alphabet + index;
        if (next[slot] != 0) {
            prefix = next[slot];
            continue;
        }
        packer.put(prefix, codeBits);
        if (nextCode < kTableSize) {
            next[slot] = static_cast<std::uint16_t>(nextCode);
            ++nextCode;
            // The decoder learns each code one step later than the encoder, so the width grows only once the
            // code just added no longer fits.
            if (nextCode > (1 << codeBits) && codeBits < kMaxCodeBits) {
                ++codeBits;
            }
        } else {
            packer.put(clearCode, codeBits);
            std::fill(next.begin(), next.end(), 0);
            nextCode = endCode + 1;
            codeBits = minimumCodeSize_ + 1;
        }
        prefix = index;
    }
    packer.put(prefix, codeBits);
    packer.put(endCode, codeBits);
    return packer.finish();
}

}  // namespace picturegen
