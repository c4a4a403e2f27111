#pragma once

#include "tokens/names.h"
#include "tokens/token.h"

namespace brintock {

/// Expands `#[derive(BrinTock)]` on `item`, whose groups must be balanced. Gives the implementation
/// or a compile error, as tokens that borrow from `item` and from `texts`. Throws `AbnormalEnd` for
/// a union.
TokenStream bt_derive(TokenSlice item, TextStore& texts);

}  // namespace brintock
