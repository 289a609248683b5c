// The name under which a document is saved.
#pragma once

#include <string>

namespace tv {

// `name` with ".tvl" appended, unless it already ends in ".tvl" in any case.
std::string withObjectExtension(const std::string& name);

// `name` made absolute against the working folder, with "." and ".." steps taken out. Names
// are bytes, as the system keeps them: one that is not valid UTF-8 comes back unchanged.
std::string absoluteFileName(const std::string& name);

}  // namespace tv
