// The shipped text files, made from their sources.
#pragma once

#include <string>

#include "packer/source_text.h"

namespace orvantis {

/// Every line ended by CR LF.
std::string packPlainText(const SourceText& source);

/// Turns the topics, each opened by "== <number> <remark>", into blocks of equal length.
std::string packHelpTopics(const SourceText& source);

}  // namespace orvantis
