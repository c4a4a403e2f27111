/*
 * Pairs up delimiters and joins runs of tokens, correcting the spacing wherever two runs meet.
 */
#include "tokens/token.h"

#include <utility>

namespace brintock {

// The entries of open groups serve as the stack. For `([])`, closing at 2 sets entry 1 to 2 and
// takes the outer index 0 back out of it, and the result is 3, 2, 1, 0.
std::vector<std::uint32_t> match_delimiters(TokenSlice tokens) {
  std::vector<std::uint32_t> partners(tokens.size());
  // Until it is closed, each open group's entry names the group around it.
  std::uint32_t innermost = 0;
  for (std::uint32_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == TokenKind::Open) {
      partners[i] = std::exchange(innermost, i);
    } else if (tokens[i].kind == TokenKind::Close) {
      partners[i] = innermost;
      innermost = std::exchange(partners[innermost], i);
    }
  }
  return partners;
}

void TokenStream::reserve(std::size_t size) { tokens_.reserve(size); }

void TokenStream::append(const Token& token) {
  loosen_seam(token);
  tokens_.push_back(token);
}

void TokenStream::append(TokenSlice tokens) {
  if (tokens.empty()) return;
  loosen_seam(tokens.front());
  tokens_.insert(tokens_.end(), tokens.begin(), tokens.end());
}

// An empty stream has no seam to loosen, so it can take over the other's storage.
void TokenStream::append(TokenStream&& tokens) {
  if (!tokens_.empty()) return append(TokenSlice(tokens));
  tokens_ = std::move(tokens.tokens_);
}

// Must run before the new token is added, while `back()` is still the old end. Tokens that we made
// keep the spacing they were given.
void TokenStream::loosen_seam(const Token& next) {
  if (tokens_.empty()) return;
  Token& last = tokens_.back();
  if (last.from_item && !were_neighbours(last, next)) last.spacing = Spacing::Alone;
}

}  // namespace brintock
