//! [`#[derive(BrinTock)]`](derive@BrinTock) re-borrows a struct or an enum for a shorter lifetime,
//! without copying what it borrows.
//!
//! The trait itself comes from its runtime library, which must be in scope as `brintock`.

mod border;
mod input;
mod output;

use proc_macro::TokenStream;

#[cfg(doctest)]
#[doc = include_str!("../../README.md")]
struct Readme;

#[doc = include_str!("derive.md")]
#[proc_macro_derive(BrinTock, attributes(brintock))]
pub fn bt_derive(item: TokenStream) -> TokenStream {
    let item = input::Item::read(item);
    // SAFETY: the input points into `item`, which outlives the answer.
    let answer = unsafe { border::brintock_expand(item.as_input()) };
    output::build(&answer, &item.trees)
}
