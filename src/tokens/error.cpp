/*
 * Builds errors and turns them into tokens; the message is copied into `texts`, so the tokens may
 * outlive the error.
 */
#include "tokens/error.h"

#include "tokens/quote.h"

namespace brintock {

CompileError make_error(Span span, std::string message) { return {span, std::move(message)}; }

TokenStream compile_error_tokens(const CompileError& error, TextStore& texts) {
  const Token message{texts.keep(error.message), error.span, TokenKind::Literal};
  return quote_at(error.span, "::core::compile_error! { $ }", message);
}

}  // namespace brintock
