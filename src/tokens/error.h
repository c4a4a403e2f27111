#pragma once

#include <string>

#include "tokens/names.h"
#include "tokens/token.h"

namespace brintock {

/// A fault in the user's code, which the compiler shows at `span`.
struct CompileError {
  Span span;
  std::string message;
};

/// Thrown for an item that cannot be expanded at all. The compiler reports a failed derive.
struct AbnormalEnd {
  std::string text;
};

CompileError make_error(Span span, std::string message);

/// `::core::compile_error! { "message" }`, with every token at the error's span.
TokenStream compile_error_tokens(const CompileError& error, TextStore& texts);

}  // namespace brintock
