#pragma once

#include <array>
#include <forward_list>
#include <string>

#include "tokens/token.h"

namespace brintock {

/// Owns the texts that one expansion makes up, so that tokens can borrow them.
class TextStore {
 public:
  /// The returned text lives as long as the store.
  std::string_view keep(std::string text);

 private:
  std::forward_list<std::string> texts_;
};

/// An apostrophe joined to a name.
using Lifetime = std::array<Token, 2>;

/// Makes an identifier that borrows `text`. Throws `AbnormalEnd` unless that is one plain word.
Ident make_ident(std::string_view text, Span span);

/// Makes a lifetime that borrows `text`. Throws `AbnormalEnd` unless that is `'` and a plain word.
Lifetime make_lifetime(std::string_view text, Span span);

}  // namespace brintock
