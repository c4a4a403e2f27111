#pragma once

// Between Rust text and tokens, so that a test can be a row of text. `«` and `»` delimit an
// invisible group.

#include <string>

#include "tokens/token.h"

namespace brintock::test {

/// The tokens of `rust` as the compiler would hand them over. They borrow it.
std::vector<Token> lex(std::string_view rust);

/// The text of one token.
std::string_view spell(const Token& token);

/// The tokens with a space after each, whatever its spacing.
std::string words(TokenSlice tokens);

/// `rust` as `words` would show it.
std::string words(std::string_view rust);

/// The `words` of what the derive makes of `item`.
std::string expand(std::string_view item);

}  // namespace brintock::test
