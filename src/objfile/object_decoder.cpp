/*
 * Decodes an object file image in one of two layouts, picked by magic after an overall size check.
 * The current layout is checked by its size against its point count and by its checksum, then its
 * fixed fields and profile are read. The legacy DOS layout holds records of screen pixels, which
 * become profile points. An image matching neither magic is NotAnObject, and one that matches a
 * layout but fails a check is Corrupt. FieldReader walks the same field list as the encoder's
 * FieldWriter, through forEachDocumentField, so both read and write fields in one order.
 */
#include "objfile/object_decoder.h"

#include <algorithm>

#include "objfile/byte_order.h"
#include "objfile/document_fields.h"

namespace tv {

namespace of = objfile;
using objfile::ByteReader;

namespace {

// False when the image is too short to hold `text` at `offset`, so no byte past the end is
// compared; each char is compared as an unsigned byte.
bool startsWith(std::span<const uint8_t> bytes, size_t offset, std::string_view text) {
    return bytes.size() >= offset + text.size() &&
           std::equal(text.begin(), text.end(), bytes.begin() + static_cast<ptrdiff_t>(offset),
                      [](char c, uint8_t b) { return static_cast<uint8_t>(c) == b; });
}

uint16_t u16At(std::span<const uint8_t> bytes, size_t offset) {
    return ByteReader(bytes, offset).u16();
}

// Reads each field as the file stores it.
struct FieldReader {
    ByteReader& in;

    void get(bool& v) { v = in.boolean(); }
    void get(uint8_t& v) { v = in.u8(); }
    void get(uint16_t& v) { v = in.u16(); }
    void get(int32_t& v) { v = in.i32(); }
    void get(float& v) { v = in.f32(); }
    void get(double& v) { v = in.f64(); }
    template <class T, size_t N>
    void get(std::array<T, N>& values) {
        for (T& v : values) {
            get(v);
        }
    }
    template <class Lights, class T>
    void get(const PerLight<Lights, T>& field) {
        // The member pointer picks one member, which is read for each light in turn, so a
        // per-light field is stored as consecutive values, one per light.
        for (ObjectLight& light : field.lights) {
            get(light.*field.member);
        }
    }
    template <class V>
    void operator()(const DocumentField& /*field*/, V&& value) {
        get(value);
    }
};

void readFixedPart(ByteReader& in, ObjectDocument& doc) {
    forEachDocumentField(FieldReader{in}, doc);
}

DecodeResult decodeCurrent(std::span<const uint8_t> bytes) {
    if (bytes.size() < of::kFixedPartSize) {
        return ObjectRefusal::Corrupt;
    }
    // The count is read before the size check, because the whole file size follows from it.
    const uint16_t count = u16At(bytes, of::kPointCountOffset);
    if (bytes.size() != of::currentFileSize(count)) {
        return ObjectRefusal::Corrupt;
    }
    // Only an image whose size and checksum both agree is decoded; any mismatch gives Corrupt
    // rather than a partial document.
    if (ByteReader(bytes, of::kChecksumOffset).u32() != of::checksumOf(bytes)) {
        return ObjectRefusal::Corrupt;
    }
    // A file within the size limit holds at most 3834 points, well inside the profile.
    static_assert(of::kMaxFileSize < of::currentFileSize(kMaxPoints + 1));

    DecodeResult result{std::in_place_type<CurrentObjectFile>};
    auto& file = std::get<CurrentObjectFile>(result);
    file.version = u16At(bytes, of::kVersionOffset);
    // Fields start at kContinuousOffset, after the magic, version and checksum, and are read in
    // the order FieldWriter wrote them.
    ByteReader in(bytes, of::kContinuousOffset);
    readFixedPart(in, file.document);
    ObjectProfile& profile = file.document.profile;
    // The count comes from the point count field read above, not from readFixedPart.
    profile.count = count;
    in = ByteReader(bytes, of::kLinksOffset);
    for (int i = 0; i < count; ++i) {
        profile.links[i] = in.i8();
    }
    for (int i = 0; i < count; ++i) {
        profile.points[i].x = in.f64();
        profile.points[i].y = in.f64();
    }
    return result;
}

// A record in the DOS edition's screen pixels, to profile units. The x scale on the X axis
// is 300 where everything else uses 240, as the DOS edition drew it.
TProfilePoint legacyPoint(uint16_t x, uint16_t y, bool axis_x) {
    if (axis_x) {
        // Example on the X axis: the pixel (333, 239) gives x = 300/300 - 1 = 0 and y = 240/240 =
        // 1; on the other axis, (273, 239) gives x = 1 and y = 0.
        return {(x - 33.0) / 300.0 - 1.0, (479.0 - y) / 240.0};
    }
    return {(x - 33.0) / 240.0, (479.0 - y) / 240.0 - 1.0};
}

DecodeResult decodeLegacy(std::span<const uint8_t> bytes) {
    const uint16_t m = u16At(bytes, of::kLegacyRecordCountOffset);
    // The header's count m is one more than the number of records, so m = 3 means 2 records; m = 0
    // is refused here before m - 1u could wrap.
    if (m == 0 || bytes.size() != of::kLegacyHeaderSize + of::kLegacyBytesPerRecord * (m - 1u)) {
        return ObjectRefusal::Corrupt;
    }
    const int records = m - 1;
    if (records > kMaxPoints) {
        return ObjectRefusal::Corrupt;
    }

    DecodeResult result{std::in_place_type<LegacyObjectFile>};
    auto& file = std::get<LegacyObjectFile>(result);
    file.drawing_mode = bytes[of::kLegacyDrawingModeOffset];
    file.image_kind = bytes[of::kLegacyImageKindOffset];
    file.segments = u16At(bytes, of::kLegacySegmentsOffset);
    file.axis_x = bytes[of::kLegacyAxisOffset] != 0;
    file.profile.count = static_cast<uint16_t>(records);
    ByteReader in(bytes, of::kLegacyHeaderSize);
    for (int i = 0; i < records; ++i) {
        uint16_t x = in.u16();
        uint16_t y = in.u16();
        // An x at or above kLegacyStrokeMark marks a point that starts a stroke, and the mark is
        // taken off both coordinates; a lower x gets kLinkLeft.
        if (x < of::kLegacyStrokeMark) {
            file.profile.links[i] = kLinkLeft;
        } else {
            file.profile.links[i] = kLinkStart;
            // 16-bit unsigned arithmetic: a y below the mark wraps around.
            x = static_cast<uint16_t>(x - of::kLegacyStrokeMark);
            y = static_cast<uint16_t>(y - of::kLegacyStrokeMark);
        }
        file.profile.points[i] = legacyPoint(x, y, file.axis_x);
    }
    return result;
}

}  // namespace

DecodeResult decodeObjectFile(std::span<const uint8_t> bytes) {
    // The size range is checked before either layout is tried, so an image outside it is
    // NotAnObject, never Corrupt.
    if (bytes.size() < of::kMinFileSize || bytes.size() > of::kMaxFileSize) {
        return ObjectRefusal::NotAnObject;
    }
    if (startsWith(bytes, 0, of::kMagic)) {
        return decodeCurrent(bytes);
    }
    // The legacy magic follows a first byte that must equal the magic's length.
    if (bytes[0] == of::kLegacyMagic.size() && startsWith(bytes, 1, of::kLegacyMagic)) {
        return decodeLegacy(bytes);
    }
    return ObjectRefusal::NotAnObject;
}

}  // namespace tv
