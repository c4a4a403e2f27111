#pragma once

// A struct or an enum as a list of variants that can be matched and built in one way.

#include "syntax/item.h"
#include "tokens/names.h"
#include "tokens/quote.h"

namespace brintock {

/// A variant and the path that names it: `Enum::Variant` or `Struct`.
struct VariantEntry {
  TokenStream path;
  const Variant& variant;
};

using VariantList = std::vector<VariantEntry>;

/// The variants of `input`, which it borrows. Throws `AbnormalEnd` for a union.
VariantList list_variants(const DeriveInput& input);

/// `__binding_0`: the name that `match_arms` binds the field at `index` to, by reference.
Ident pattern_variable(std::size_t index, Span span, TextStore& texts);

/// `Path { a: ref __binding_0, }`, with each pattern variable located at its field.
TokenStream variant_pattern(const VariantEntry& entry, TextStore& texts);

/// `Path { a: value, }`, `Path(value,)` or `Path`, with `value_of(field, index)` for each field.
template <class ValueOf>
TokenStream construct_variant(const VariantEntry& entry, ValueOf value_of) {
  TokenStream fields;
  std::size_t index = 0;
  for (const Field& field : entry.variant.fields) {
    const TokenStream value = value_of(field, index++);
    fields.append(field.name ? quote("$: $,", *field.name, value) : quote("$,", value));
  }
  if (entry.variant.style == FieldStyle::Named) return quote("$ { $ }", entry.path, fields);
  if (entry.variant.style == FieldStyle::Tuple) return quote("$($)", entry.path, fields);
  return entry.path;
}

/// `pattern => { body }` for each variant, with `body_of(entry)` as the body.
template <class BodyOf>
TokenStream match_arms(const VariantList& variants, TextStore& texts, BodyOf body_of) {
  TokenStream arms;
  for (const VariantEntry& entry : variants) {
    arms.append(quote("$ => { $ }", variant_pattern(entry, texts), body_of(entry)));
  }
  return arms;
}

}  // namespace brintock
