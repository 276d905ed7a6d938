// Decoders for the two picture formats the window carries, so that start-up loads no image plugin.
#pragma once

#include <QByteArray>
#include <QImage>

namespace window {

/// Reads icons (ICO with uncompressed 24- or 32-bit images and their 1-bit mask) and GIF files (the first
/// image, its local or global colour table, interlaced or not, a transparent colour from its graphic
/// control extension). Anything else, or a damaged file, gives a null image, and the caller then falls back
/// to Qt's image plugins. Loading those plugins costs more at start-up than decoding the four pictures.
class PictureDecoder {
  public:
    /// An icon's first image as Format_ARGB32.
    static QImage decodeIcon(const QByteArray& data);
    /// A GIF's first image on its logical screen: Format_ARGB32 when it has a transparent colour, else
    /// Format_RGB32.
    static QImage decodeGif(const QByteArray& data);
    /// Either of the above, chosen by the data's signature.
    static QImage decode(const QByteArray& data);
};

}  // namespace window
