#include "objfile/object_file_name.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "util/vex1.h"

namespace tv {

std::string withObjectExtension(const std::string& name) {
    // Only ASCII bytes can upper-case to ".TVL", so the last four bytes are the last four
    // characters whenever they match.
    const size_t tail = std::min<size_t>(name.size(), 4);
    const std::string_view ending = std::string_view(name).substr(name.size() - tail);
    return UpperCaseHuUtf8(ending) == ".TVL" ? name : name + ".tvl";
}

std::string absoluteFileName(const std::string& name) {
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(name, failure);
    return failure ? name : absolute.lexically_normal().string();
}

}  // namespace tv
