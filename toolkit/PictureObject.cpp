/*
 * Holds pictures as 32-bit QImages with a size in hundredths of a millimetre, and converts them to
 * and from a stored byte form. ToData writes a QDataStream record of marker, version, type, width,
 * height and the pixels as PNG. FromData reads that record back, checking every field and the
 * image's sides, and passes data without the marker to FromImageFile. FromImageFile accepts any
 * format QImageReader knows and makes ico and cur data into icons. Pictures are shared as pointers
 * to const; SamePicture compares them by content when the pointers differ.
 */
#include "toolkit/PictureObject.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>

#include <cmath>

namespace rewrix {

namespace {

constexpr quint32 kMagic = 0x52585043; // "RXPC", big-endian as QDataStream writes it
constexpr quint16 kVersion = 1;
// The side limit is checked after decoding, on both stored and plain image input.
constexpr int kMaxSide = 16384; // refuse absurd sizes from damaged data

QImage Normalised(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    // Every non-null picture's pixels are ARGB32 or RGB32, whatever format they arrived in.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

} // namespace

PictureObject::PictureObject(Type type, QImage pixels, QSize himetric)
    : type_(type), pixels_(Normalised(pixels)), himetric_(himetric) {}

PictureRef PictureObject::FromImage(const QImage& image, Type type) {
    if (image.isNull()) {
        return nullptr;
    }
    // The size comes from the pixels: 100 pixels give 100*2540/96, about 2645.8, which rounds to
    // 2646; back again, 2646 gives 100.
    return std::make_shared<PictureObject>(
        type, image, QSize(PixelsToHimetric(image.width()), PixelsToHimetric(image.height())));
}

int PictureObject::HimetricToPixels(int himetric) {
    return static_cast<int>(std::nearbyint(static_cast<double>(himetric) * 96.0 / 2540.0));
}

int PictureObject::PixelsToHimetric(int pixels) {
    return static_cast<int>(std::nearbyint(static_cast<double>(pixels) * 2540.0 / 96.0));
}

QSize PictureObject::PixelSize() const {
    return {HimetricToPixels(himetric_.width()), HimetricToPixels(himetric_.height())};
}

QByteArray PictureObject::ToImageFile() const {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixels_.save(&buffer, "PNG");
    return png;
}

QByteArray PictureObject::ToData() const {
    const QByteArray png = ToImageFile();
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // A fixed stream version keeps the written and read layouts the same; FromData reads the
    // fields in this order.
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << static_cast<qint32>(type_)
        << static_cast<qint32>(himetric_.width()) << static_cast<qint32>(himetric_.height()) << png;
    return data;
}

PictureRef PictureObject::FromData(const QByteArray& data) {
    if (data.isEmpty()) {
        return nullptr;
    }
    if (!data.startsWith(QByteArray("\x52\x58\x50\x43", 4))) {
        return FromImageFile(data);
    }
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 type = 0, width = 0, height = 0;
    QByteArray png;
    in >> magic >> version >> type >> width >> height >> png;
    // The stream status catches truncated data; another marker or version is refused.
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion) {
        return nullptr;
    }
    if (type != static_cast<qint32>(Type::Bitmap) && type != static_cast<qint32>(Type::Icon)) {
        return nullptr;
    }
    // The stored size is kept as given, not derived from the pixels, so PixelSize may differ from
    // the image's dimensions; zero is accepted.
    if (width < 0 || height < 0) {
        return nullptr;
    }
    QImage image;
    if (!image.loadFromData(png, "PNG") || image.width() > kMaxSide || image.height() > kMaxSide) {
        return nullptr;
    }
    return std::make_shared<PictureObject>(static_cast<Type>(type), image, QSize(width, height));
}

PictureRef PictureObject::FromImageFile(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    // The format is detected from the content, so a .ico file is recognised without a file name.
    const QByteArray format = reader.format();
    QImage image;
    if (!reader.read(&image) || image.width() > kMaxSide || image.height() > kMaxSide) {
        return nullptr;
    }
    // FromImage derives the stored size from the decoded image's pixels.
    return FromImage(image, format == "ico" || format == "cur" ? Type::Icon : Type::Bitmap);
}

bool SamePicture(const PictureRef& a, const PictureRef& b) {
    // The same pointer, including two nulls, shows the same picture.
    if (a == b) {
        return true;
    }
    if (!a || !b) {
        return false;
    }
    // Type, stored size and pixels must all match.
    return a->GetType() == b->GetType() && a->Width() == b->Width() && a->Height() == b->Height() &&
           a->GetPixels() == b->GetPixels();
}

} // namespace rewrix
