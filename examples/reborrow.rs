//! Derives `BrinTock`, re-borrows a value, and shows that its text was not copied.

use brintock::BrinTock;
use brintock_derive::BrinTock;
use std::borrow::Cow;

#[derive(BrinTock)]
struct Page<'a> {
    text: Cow<'a, str>,
    number: u32,
}

fn main() {
    let page = Page { text: Cow::Owned("It was a dark and stormy night.".into()), number: 7 };
    let view = Page::brin_tock(&page);

    println!("page {} owns its text at    {:p}", page.number, page.text.as_ptr());
    println!("view {} borrows its text at {:p}", view.number, view.text.as_ptr());
    assert_eq!(view.text.as_ptr(), page.text.as_ptr());
    println!("Nothing was copied: {:?}", view.text);
}
