#include "objfile/threemf_writer.h"

#include <zip.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tv {

namespace {

constexpr std::string_view kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"model\" "
    "ContentType=\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml\"/></Types>\n";

constexpr std::string_view kRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Target=\"/3D/3dmodel.model\" Id=\"rel0\" "
    "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/></Relationships>\n";

// 1980-01-01 00:00, the first day a ZIP entry can carry, in DOS date and time form.
constexpr zip_uint16_t kEntryDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kEntryTime = 0;

// Measuring the model's size first is the first part of the work, compressing it the rest.
constexpr double kMeasureShare = 0.25;

// The model as libzip reads it: made piece by piece, its size measured beforehand so that
// the archive needs no 64-bit records.
struct ModelSource {
    ModelSource(const SolidMesh& mesh, const SolidLook& look,
                const std::function<bool(double)>& report)
        : xml(mesh, look), progress(report), total_triangles(mesh.triangleCount()) {
        zip_error_init(&error);
    }

    ModelXml xml;
    const std::function<bool(double)>& progress;
    uint64_t total_triangles = 0;
    zip_uint64_t size = 0;
    std::string piece;
    size_t piece_at = 0;
    bool cancelled = false;
    zip_error_t error{};

    bool goOn(double share) {
        cancelled = cancelled || (progress && !progress(share));
        return !cancelled;
    }
    double doneShare() const {
        return total_triangles == 0 ? 1.0 : double(xml.trianglesDone()) / double(total_triangles);
    }

    bool measure() {
        xml.restart();
        size = 0;
        while (xml.next(piece)) {
            size += piece.size();
            if (!goOn(kMeasureShare * doneShare())) {
                return false;
            }
        }
        return true;
    }

    zip_int64_t read(uint8_t* data, zip_uint64_t length) {
        zip_uint64_t done = 0;
        while (done < length) {
            if (piece_at == piece.size()) {
                piece_at = 0;  // next() empties the piece at the end as well
                if (!xml.next(piece)) {
                    break;
                }
                if (!goOn(kMeasureShare + (1.0 - kMeasureShare) * doneShare())) {
                    zip_error_set(&error, ZIP_ER_CANCELLED, 0);
                    return -1;
                }
            }
            const size_t n = std::min<size_t>(length - done, piece.size() - piece_at);
            std::memcpy(data + done, piece.data() + piece_at, n);
            piece_at += n;
            done += n;
        }
        return static_cast<zip_int64_t>(done);
    }
};

zip_int64_t modelCallback(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    ModelSource& source = *static_cast<ModelSource*>(user);
    switch (command) {
        case ZIP_SOURCE_OPEN:
            source.xml.restart();
            source.piece.clear();
            source.piece_at = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return source.read(static_cast<uint8_t*>(data), length);
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_STAT: {
            zip_stat_t* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source.error);
            if (stat == nullptr) {
                return -1;
            }
            zip_stat_init(stat);
            stat->size = source.size;
            stat->mtime = 0;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&source.error, data, length);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ,
                                                  ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&source.error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
    }
}

struct SourceRelease {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourceHandle = std::unique_ptr<zip_source_t, SourceRelease>;

struct ArchiveRelease {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveRelease>;

// Adds an entry with the fixed date and the fastest deflate: the model is large and
// repetitive, and the higher levels take several times as long for a few per cent.
bool addEntry(zip_t* archive, const char* name, zip_source_t* source) {
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    return zip_file_set_dostime(archive, entry, kEntryTime, kEntryDate, 0) == 0 &&
           zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 1) == 0;
}

bool addText(zip_t* archive, const char* name, std::string_view text) {
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    return source != nullptr && addEntry(archive, name, source);
}

// Copies the finished archive from libzip's memory into the file.
bool copyOut(zip_source_t* archive, StreamingFileWriter& out) {
    if (zip_source_open(archive) != 0) {
        return false;
    }
    uint8_t chunk[1 << 16];
    zip_int64_t n = 0;
    while ((n = zip_source_read(archive, chunk, sizeof chunk)) > 0) {
        out.append(std::span<const uint8_t>(chunk, static_cast<size_t>(n)));
    }
    zip_source_close(archive);
    return n == 0;
}

}  // namespace

ThreeMfResult writeThreeMf(const SolidMesh& mesh, const SolidLook& look, StreamingFileWriter& out,
                           const std::function<bool(double)>& progress) {
    ModelSource model(mesh, look, progress);
    if (!model.measure()) {
        return ThreeMfResult::Cancelled;
    }
    // The archive is made in memory: libzip goes back to fill in sizes, and the file is
    // written only through `out`.
    const SourceHandle buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    ArchiveHandle archive(buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr)
                                 : nullptr);
    if (!archive) {
        return ThreeMfResult::Failed;
    }
    // The archive holds the buffer only while it is open.
    zip_source_keep(buffer.get());
    const auto addModel = [&] {
        zip_source_t* source = zip_source_function(archive.get(), modelCallback, &model);
        return source != nullptr && addEntry(archive.get(), "3D/3dmodel.model", source);
    };
    const bool added = addText(archive.get(), "[Content_Types].xml", kContentTypes) &&
                       addText(archive.get(), "_rels/.rels", kRelationships) && addModel();
    if (!added || zip_close(archive.get()) != 0) {
        return model.cancelled ? ThreeMfResult::Cancelled : ThreeMfResult::Failed;
    }
    archive.release();  // closed
    return copyOut(buffer.get(), out) ? ThreeMfResult::Written : ThreeMfResult::Failed;
}

}  // namespace tv
