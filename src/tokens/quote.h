#pragma once

#include <initializer_list>

#include "tokens/token.h"

namespace brintock {

/// Rust text in which each `$` is a hole. A wrong number of holes does not compile.
template <std::size_t holes>
struct Template {
  consteval Template(const char* rust) : text(rust) {
    std::size_t found = 0;
    for (const char c : text) found += c == '$';
    if (found != holes) throw "a template takes one value for each `$`";
  }

  std::string_view text;
};

/// What goes into a hole: one token, or a run of them.
struct Filling {
  Filling(const Token& token) : tokens(&token, 1) {}
  Filling(const TokenStream& stream) : tokens(stream) {}
  Filling(TokenSlice slice) : tokens(slice) {}

  TokenSlice tokens;
};

/// `quote_at`, without the check on the number of holes.
TokenStream fill_template(Span span, std::string_view text, std::initializer_list<Filling> values);

/// The tokens of `rust` at `span`, with `values` in the holes at the spans that they bring.
/// Only `::`, `->`, `=>`, `>>` and lifetimes are written joined.
template <class... Values>
TokenStream quote_at(Span span, Template<sizeof...(Values)> rust, const Values&... values) {
  return fill_template(span, rust.text, {values...});
}

/// `quote_at` the call site.
template <class... Values>
TokenStream quote(Template<sizeof...(Values)> rust, const Values&... values) {
  return quote_at(Span::call_site(), rust, values...);
}

inline constexpr Token comma{",", Span::call_site(), TokenKind::Punct};

/// `a, b, c`
template <class List>
TokenStream comma_separated(const List& entries) {
  TokenStream list;
  for (const auto& entry : entries) {
    if (&entry != &entries.front()) list.append(comma);
    list.append(entry);
  }
  return list;
}

/// `a, b, c,`
template <class List>
TokenStream comma_terminated(const List& entries) {
  TokenStream list = comma_separated(entries);
  if (!entries.empty()) list.append(comma);
  return list;
}

}  // namespace brintock
