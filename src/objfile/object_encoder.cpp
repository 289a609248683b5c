/*
 * Builds a current-format object file image in memory, sized up front by currentFileSize. The
 * image holds the fixed part first: the magic, the format version, a zero checksum slot, every
 * document field and the point count. The profile follows, and last the checksum of the finished
 * image is written into its slot. FieldWriter walks the same field list as the decoder's
 * FieldReader, so both read and write fields in one order.
 */
#include "objfile/object_encoder.h"

#include <utility>

#include "objfile/byte_order.h"
#include "objfile/document_fields.h"

namespace tv {

using objfile::ByteWriter;

namespace {

// Writes each field as the file stores it.
struct FieldWriter {
    ByteWriter& out;

    void put(bool v) { out.boolean(v); }
    void put(uint8_t v) { out.u8(v); }
    void put(uint16_t v) { out.u16(v); }
    void put(int32_t v) { out.i32(v); }
    void put(float v) { out.f32(v); }
    void put(double v) { out.f64(v); }
    template <class T, size_t N>
    void put(const std::array<T, N>& values) {
        for (const T& v : values) {
            put(v);
        }
    }
    template <class Lights, class T>
    void put(const PerLight<Lights, T>& field) {
        for (const ObjectLight& light : field.lights) {
            put(light.*field.member);
        }
    }
    template <class V>
    void operator()(const DocumentField& /*field*/, const V& value) {
        put(value);
    }
};

void writeFixedPart(const ObjectDocument& doc, ByteWriter& out) {
    for (const char c : objfile::kMagic) {
        out.u8(static_cast<uint8_t>(c));
    }
    out.u16(objfile::kFormatVersion);
    out.u32(0);  // checksum, filled in once the image is complete
    forEachDocumentField(FieldWriter{out}, doc);
    // The point count comes after all the fields, where decodeCurrent reads it at
    // kPointCountOffset.
    out.u16(doc.profile.count);
}

void writeProfile(const ObjectProfile& profile, ByteWriter& out) {
    // All links come first and then all points, the order in which decodeCurrent reads them back.
    for (int i = 0; i < profile.count; ++i) {
        out.i8(profile.links[i]);
    }
    for (int i = 0; i < profile.count; ++i) {
        out.f64(profile.points[i].x);
        out.f64(profile.points[i].y);
    }
}

}  // namespace

EncodeResult encodeObjectFile(const ObjectDocument& document) {
    // The count is checked before the image is sized, so an oversized document gives TooManyPoints
    // with an empty image.
    if (document.profile.count > kMaxSavablePoints) {
        return {EncodeStatus::TooManyPoints, {}};
    }
    std::vector<uint8_t> image(objfile::currentFileSize(document.profile.count));
    ByteWriter out(image);
    writeFixedPart(document, out);
    writeProfile(document.profile, out);
    // The checksum is taken while its slot still holds the zero written earlier, and only then
    // written into that slot.
    ByteWriter(image, objfile::kChecksumOffset).u32(objfile::checksumOf(image));
    return {EncodeStatus::Ok, std::move(image)};
}

}  // namespace tv
