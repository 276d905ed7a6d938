// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The variable-length LZW compression of GIF image data.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace picturegen {

/// Compresses colour indices into the code stream of a GIF image: a clear code first, codes of 1 more bit
/// than the minimum code size growing to at most 12 bits, a clear code whenever the table is full, and the
/// end-of-information code last; codes are packed least significant bit first.
class LzwEncoder {
  public:
    /// Precondition: 2 <= minimumCodeSize <= 8.
    explicit LzwEncoder(int minimumCodeSize);

    /// The packed code stream, without the GIF's sub-block framing. Throws std::invalid_argument for an
    /// index of 2^minimumCodeSize or more.
    QByteArray encode(const std::vector<std::uint8_t>& indices) const;

  private:
    int minimumCodeSize_;
};

}  // namespace picturegen
