/*
 * Rebuilds a type parameter's tokens in source order from its parsed parts, and leaves out a colon
 * that no bound follows.
 */
#include "syntax/item.h"

namespace brintock {

TokenStream print_type_param(const TypeParam& param) {
  TokenStream printed;
  for (const Attribute& attribute : param.attributes) printed.append(attribute.tokens);
  printed.append(param.name);
  if (!param.bounds.empty()) printed.append(*param.colon);
  for (const Bound& bound : param.bounds) {
    printed.append(print_type(bound.tree));
    if (bound.plus) printed.append(*bound.plus);
  }
  return printed;
}

}  // namespace brintock
