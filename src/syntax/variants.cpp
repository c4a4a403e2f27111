/*
 * Turns an item into paths paired with variants, and builds the patterns that bind their fields. A
 * struct goes the same way as an enum, except that its path is the item's name alone.
 */
#include "syntax/variants.h"

#include "tokens/error.h"

namespace brintock {

VariantList list_variants(const DeriveInput& input) {
  if (input.kind == ItemKind::Union) throw AbnormalEnd{"derive(BrinTock) does not support unions"};

  VariantList variants;
  for (const Variant& variant : input.variants) {
    const bool in_enum = input.kind == ItemKind::Enum;
    variants.push_back(
        {in_enum ? quote("$::$", input.name, variant.name) : quote("$", input.name), variant});
  }
  return variants;
}

// Calls with the same index give equal names, so a body can make the name again to refer to what
// the pattern bound. `texts` must outlive the identifier.
Ident pattern_variable(std::size_t index, Span span, TextStore& texts) {
  return make_ident(texts.keep("__binding_" + std::to_string(index)), span);
}

TokenStream variant_pattern(const VariantEntry& entry, TextStore& texts) {
  return construct_variant(entry, [&](const Field& field, std::size_t index) {
    return quote("ref $", pattern_variable(index, Span::call_site_located_at(field.span), texts));
  });
}

}  // namespace brintock
