// The derive itself. Each section uses only those above it; `bt_derive` is at the end.

#include "lib.h"

#include <unordered_set>

#include "syntax/parse.h"
#include "syntax/variants.h"
#include "tokens/error.h"
#include "tokens/quote.h"
#include "visitor.h"

namespace brintock {
namespace {

// ---- Reading attributes ----

using MayBorrowSet = std::unordered_set<std::string_view>;

bool path_is(TokenSlice path, std::string_view name) {
  const Ident* ident = path_single_ident(path);
  return ident && ident->text == name;
}

/// Whether any attribute, whatever its own name, has the one word `name` as its argument.
bool has_attr(const Attributes& attributes, std::string_view name) {
  for (const Attribute& attribute : attributes) {
    const std::optional<Ident> word = parse_attribute_args<Ident>(attribute);
    if (word && word->text == name) return true;
  }
  return false;
}

/// The names in all `may_borrow(...)` lists, or the span of the first list that is malformed.
std::variant<MayBorrowSet, Span> get_may_borrow_attr(const Attributes& attributes) {
  // Holds views of the names' texts, not copies. Several lists add up, and a name listed twice
  // counts once.
  MayBorrowSet may_borrow_set;
  for (const Attribute& attribute : attributes) {
    const std::optional<MetaList> list = parse_attribute_args<MetaList>(attribute);
    if (!list || !path_is(list->path, "may_borrow")) continue;
    const std::optional<std::vector<Ident>> names = parse_ident_list(*list);
    if (!names) return node_span(attribute.tokens);
    for (const Ident& name : *names) may_borrow_set.insert(name.text);
  }
  return may_borrow_set;
}

// ---- Classifying type parameters ----

/// Drops every `?Sized`, since the parameter is converted by value. The rest end up reversed.
void remove_maybe_sized(TypeParam& param) {
  // A bound gets its `+` only when another is kept after it, so none is left dangling where
  // `?Sized` stood. `A + ?Sized + B` becomes `B + A`.
  std::vector<Bound> kept;
  for (auto bound = param.bounds.rbegin(); bound != param.bounds.rend(); ++bound) {
    if (path_is(bound->relaxed_trait, "Sized")) continue;
    if (!kept.empty()) kept.back().plus = Token{"+", Span::call_site(), TokenKind::Punct};
    kept.push_back({bound->tree, bound->relaxed_trait, std::nullopt});
  }
  param.bounds = std::move(kept);
}

/// If `param` may borrow, prepares it for the field-wise form and gives its source-side name.
std::optional<Ident> classify_type_param(TypeParam& param, const MayBorrowSet& may_borrow_set,
                                         TextStore& texts) {
  std::string_view name = param.name.text;
  // The mark may stand on the parameter or in a list on the item. A listed name that matches no
  // parameter is never looked up and has no effect.
  if (!has_attr(param.attributes, "may_borrow") && !may_borrow_set.contains(name)) {
    return std::nullopt;
  }
  remove_maybe_sized(param);
  // With the suffix it is no keyword any more, and `#` cannot be part of a name.
  if (name.starts_with("r#")) name.remove_prefix(2);
  // `T` gives `TBTParamC`, and `r#type` gives `typeBTParamC`. The joined string is a temporary, so
  // `texts` has to keep it for as long as the identifier is in use.
  return make_ident(texts.keep(std::string(name) + "BTParamC"), param.name.span);
}

// ---- Rewriting types ----

Lifetime custom_lt(std::string_view text) { return make_lifetime(text, Span::call_site()); }

// Puts `lifetime` in place of each lifetime it is handed, whatever its name: with `'bt`, `&'a T`
// becomes `&'bt T`. Type parameters stay, which makes this the target side in `convert_field`.
TokenStream replace_lifetime(const Type& type, const Lifetime& lifetime) {
  struct ReplaceLifetime final : Rewriter {
    explicit ReplaceLifetime(const Lifetime& replacement) : lifetime(replacement) {}

    TokenSlice fold_lifetime(const Node&) const override { return lifetime; }

    Lifetime lifetime;
  };
  return rewrite_type(type, ReplaceLifetime(lifetime));
}

// Gives the source side: besides the lifetimes, a type path that is just a marked parameter turns
// into its source-side name. With `'bt_inner`, `&'a T` becomes `&'bt_inner TBTParamC`.
TokenStream replace_lifetime_and_type(const Type& type, const Lifetime& lifetime,
                                      const ParamBorrowMap& param_borrow_map) {
  struct ReplaceLifetimeAndTy final : Rewriter {
    ReplaceLifetimeAndTy(const Lifetime& replacement, const ParamBorrowMap& map)
        : lifetime(replacement), param_borrow_map(map) {}

    TokenSlice fold_lifetime(const Node&) const override { return lifetime; }

    // An empty slice stands for no replacement. It is the answer for a longer path, for a name
    // that is no parameter, and for a parameter that may not borrow.
    TokenSlice fold_type_path(const Node& type_path) const override {
      const Ident* name = path_single_ident(type_path.tokens);
      if (!name) return {};
      const auto param = param_borrow_map.find(name->text);
      if (param == param_borrow_map.end() || !param->second) return {};
      return {&*param->second, 1};
    }

    Lifetime lifetime;
    const ParamBorrowMap& param_borrow_map;
  };
  return rewrite_type(type, ReplaceLifetimeAndTy(lifetime, param_borrow_map));
}

// ---- Converting a field ----

/// The expression that makes the new field from the borrowed one. If that depends on a type
/// parameter, what it needs of it is added to `extra_predicates`.
TokenStream convert_field(const Field& field, std::size_t index,
                          const ParamBorrowMap& param_borrow_map,
                          std::vector<WherePredicate>& extra_predicates, TextStore& texts) {
  const Ident binding = pattern_variable(index, Span::call_site(), texts);
  // Comes before the look at the type, so a `clone` field adds no predicate even if its type names
  // a parameter.
  if (has_attr(field.attributes, "clone")) return quote("$.clone()", binding);

  const auto [found_type_param, found_lifetime] =
      visitor::check_type_for_parameters(field.type, param_borrow_map);
  // Nothing to convert was found, so the value is copied out from behind the reference, which in
  // Rust needs the type to be `Copy`.
  if (!found_type_param && !found_lifetime) return quote("*$", binding);

  const TokenStream target_field_type = replace_lifetime(field.type, custom_lt("'bt"));
  const TokenStream source_field_type =
      replace_lifetime_and_type(field.type, custom_lt("'bt_inner"), param_borrow_map);
  if (found_type_param) {
    extra_predicates.push_back(
        parse_generated(quote("$: brintock::BrinTock<'bt, $>", target_field_type,
                              found_lifetime ? source_field_type : target_field_type)));
  }
  return quote("<$ as brintock::BrinTock<'bt, $>>::brin_tock($)", target_field_type,
               source_field_type, binding);
}

// ---- The two forms ----

/// What both forms are written from.
struct Item {
  const Ident& name;
  // Starts as a copy of the item's parameters. `classify_type_param` edits it, and
  // `field_wise_form` appends the source-side ones.
  std::vector<TypeParam> impl_type_params;
  // Holds the item's own parameters alone, so the target's argument list stays right when
  // source-side parameters join `impl_type_params`.
  std::vector<Ident> type_param_names;
  VariantList variants;
};

/// `A: Bound, B`, for the header. Our helper attribute is known on the item only, so it stays
/// there.
TokenStream declare(std::vector<TypeParam> params) {
  std::vector<TokenStream> declarations;
  for (TypeParam& param : params) {
    std::erase_if(param.attributes, [](const Attribute& a) { return path_is(a.path, "brintock"); });
    declarations.push_back(print_type_param(param));
  }
  return comma_separated(declarations);
}

bool has_clone_field(const VariantList& variants) {
  for (const VariantEntry& entry : variants) {
    for (const Field& field : entry.variant.fields) {
      if (has_attr(field.attributes, "clone")) return true;
    }
  }
  return false;
}

/// For an item that borrows nothing: copies or clones the value as a whole.
TokenStream whole_value_form(Item item) {
  // One `clone` field in any variant switches the whole item from `Copy` to `Clone`. Body and
  // bounds must change together, as `*this` needs `Copy` and `this.clone()` needs `Clone`.
  const bool any_field_clone = has_clone_field(item.variants);
  const TokenStream whole_value_body = any_field_clone ? quote("this.clone()") : quote("*this");
  const TokenStream whole_value_bound = any_field_clone ? quote("Clone") : quote("Copy");

  std::vector<WherePredicate> whole_value_predicates;
  for (const Ident& name : item.type_param_names) {
    whole_value_predicates.push_back(
        parse_generated(quote("$: $ + 'static", name, whole_value_bound)));
  }

  const TokenStream arguments = comma_separated(item.type_param_names);
  // For `struct Foo<T>` without a `clone` field this reads `impl<'bt, T> brintock::BrinTock<'bt,
  // Foo<T>> for Foo<T> where T: Copy + 'static`, with `*this` as the body.
  return quote(R"(
      impl<'bt, $> brintock::BrinTock<'bt, $<$>> for $<$> where $ {
          fn brin_tock(this: &'bt Self) -> Self { $ }
      })",
               declare(std::move(item.impl_type_params)), item.name, arguments, item.name,
               arguments, comma_separated(whole_value_predicates), whole_value_body);
}

/// For an item that may borrow: rebuilds the value field by field.
TokenStream field_wise_form(Item item, std::size_t lifetime_count,
                            const ParamBorrowMap& param_borrow_map, TextStore& texts) {
  // Fills in two steps: `convert_field` adds to it while the arms are built, then the loop over
  // the parameters does. Both must be done before the last `quote` prints it.
  std::vector<WherePredicate> extra_predicates;
  const TokenStream field_wise_arms = match_arms(item.variants, texts, [&](const auto& entry) {
    return construct_variant(entry, [&](const Field& field, std::size_t index) {
      return convert_field(field, index, param_borrow_map, extra_predicates, texts);
    });
  });

  // The count is 0 or 1 here, as `bt_derive_impl` turns away more. The comma belongs to the
  // lifetime, so that without one the list does not start with a comma.
  const TokenStream target_lifetime_args = lifetime_count == 0 ? quote("") : quote("'bt,");
  const TokenStream source_lifetime_args = lifetime_count == 0 ? quote("") : quote("'bt_inner,");

  std::vector<Ident> source_type_param_names = item.type_param_names;
  for (Ident& name : source_type_param_names) {
    // `at` finds every name, because `bt_derive_impl` made an entry for each parameter. No source
    // name means that both sides share the parameter.
    const std::optional<Ident>& source_name = param_borrow_map.at(name.text);
    if (!source_name) continue;
    // For `T` this adds `TBTParamC: brintock::BrinTock<'bt_inner, T>` and declares a bare
    // `TBTParamC`. The predicate has to be built before `name` is overwritten below, or it would
    // hold the source-side name twice.
    extra_predicates.push_back(
        parse_generated(quote("$: brintock::BrinTock<'bt_inner, $>", *source_name, name)));
    item.impl_type_params.push_back({{}, *source_name, std::nullopt, {}});
    name = *source_name;
  }

  const TokenStream target_arguments =
      quote("$ $", target_lifetime_args, comma_separated(item.type_param_names));
  const TokenStream source_arguments =
      quote("$ $", source_lifetime_args, comma_separated(source_type_param_names));
  // For `struct Foo<'a, T>` with `T` marked, the header starts `impl<'bt, 'bt_inner, T, TBTParamC>
  // brintock::BrinTock<'bt, Foo<'bt_inner, TBTParamC>> for Foo<'bt, T>`.
  return quote(R"(
      impl<'bt, 'bt_inner, $> brintock::BrinTock<'bt, $<$>> for $<$> where $ {
          fn brin_tock(this: &'bt $<$>) -> Self {
              match *this { $ }
          }
      })",
               declare(std::move(item.impl_type_params)), item.name, source_arguments, item.name,
               target_arguments, comma_terminated(extra_predicates), item.name, source_arguments,
               field_wise_arms);
}

// ---- The driver ----

constexpr char malformed_may_borrow[] =
    "#[brintock(may_borrow)] on the struct takes in a comma separated list of type parameters, "
    "like so: `#[brintock(may_borrow(A, B, C, D)]`";
constexpr char multiple_lifetimes[] = "derive(BrinTock) cannot have multiple lifetime parameters";

TokenStream bt_derive_impl(const DeriveInput& input, TextStore& texts) {
  Item item{input.name, input.generics.type_params, {}, list_variants(input)};
  for (const TypeParam& param : item.impl_type_params) item.type_param_names.push_back(param.name);
  const std::size_t lifetime_count = input.generics.lifetime_count;

  const std::variant<MayBorrowSet, Span> lists = get_may_borrow_attr(input.attributes);
  if (const Span* span = std::get_if<Span>(&lists)) {
    return compile_error_tokens(make_error(*span, malformed_may_borrow), texts);
  }
  const MayBorrowSet& may_borrow_set = std::get<MayBorrowSet>(lists);

  ParamBorrowMap param_borrow_map;
  // Edits each marked parameter in place, so this must run before a form takes the item. Every
  // parameter gets an entry, which is empty if it may not borrow.
  for (TypeParam& param : item.impl_type_params) {
    param_borrow_map[param.name.text] = classify_type_param(param, may_borrow_set, texts);
  }
  bool any_param_may_borrow = false;
  for (const auto& [name, source_name] : param_borrow_map) {
    if (source_name) any_param_may_borrow = true;
  }

  // `Foo<T>` without a mark goes this way, while one lifetime or one marked parameter is enough
  // for the field-wise form.
  if (lifetime_count == 0 && !any_param_may_borrow) return whole_value_form(std::move(item));
  if (lifetime_count > 1) {
    const Span span = node_span(input.generics.tokens);
    return compile_error_tokens(make_error(span, multiple_lifetimes), texts);
  }
  return field_wise_form(std::move(item), lifetime_count, param_borrow_map, texts);
}

}  // namespace

TokenStream bt_derive(TokenSlice item, TextStore& texts) {
  const std::variant<DeriveInput, CompileError> parsed = parse_derive_input(item);
  // A parse error comes back as tokens, like any other output, so the caller needs no separate
  // path for it.
  if (const auto* error = std::get_if<CompileError>(&parsed)) {
    return compile_error_tokens(*error, texts);
  }
  return bt_derive_impl(std::get<DeriveInput>(parsed), texts);
}

}  // namespace brintock
