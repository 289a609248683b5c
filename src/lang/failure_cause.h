// The second line of a failure message: why the system refused a file operation, in
// the texts of the language files.
#pragma once

#include <string>

#include "lang/text_table.h"

namespace tv {

// The text that names `error`, an errno value: one of kTextCause...; kTextCauseOther
// (which takes the number) for a cause without a text of its own; -1 for 0.
int causeTextId(int error);

// `message`, then a line break and the cause of `error` when there is one.
std::string withCause(const TextTable& texts, std::string message, int error);

}  // namespace tv
