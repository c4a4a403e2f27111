#pragma once

#include <string>

#include "bridge/border.h"

namespace brintock::test {

/// Tokens laid out as the shim does it. Each one's handle is its index.
class BorderInput {
 public:
  explicit BorderInput(TokenSlice item) {
    for (const Token& token : item) {
      const bool has_symbol = token.kind != TokenKind::Ident && !token.is_invisible();
      if (token.kind == TokenKind::Ident) words_ += token.text;
      tokens_.push_back({words_.size(), token.span.location, token.kind,
                         has_symbol && token.kind != TokenKind::Literal ? token.text[0] : '\0',
                         token.spacing == Spacing::Joint});
    }
  }

  border::Answer expand() const {
    return border::brintock_expand({tokens_.data(), tokens_.size(), words_.data()});
  }

 private:
  std::vector<border::InputToken> tokens_;
  std::string words_;
};

}  // namespace brintock::test
