//! Programs that compile and run, with the derive loaded by the real compiler.

use brintock::BrinTock;
use brintock_derive::BrinTock;
use std::borrow::Cow;
use std::ptr;
use std::rc::Rc;

fn owned(text: &str) -> Cow<'static, str> {
    Cow::Owned(text.into())
}

#[test]
fn an_item_without_a_lifetime_is_copied_or_cloned_whole() {
    #[derive(BrinTock, Clone, Copy, Debug, PartialEq)]
    struct Point<T: ::std::fmt::Debug = i32>(T, T);
    #[derive(BrinTock, Clone)]
    struct Shared<T>(#[brintock(clone)] Rc<T>, Rc<T>);

    assert_eq!(Point::brin_tock(&Point(3, 4)), Point(3, 4));
    let one = Rc::new(String::new());
    let shared = Shared(one.clone(), one.clone());
    let again = Shared::brin_tock(&shared);
    assert!(Rc::ptr_eq(&again.0, &again.1));
    assert_eq!(Rc::strong_count(&one), 5);
}

#[test]
fn each_field_is_reborrowed_copied_or_cloned() {
    #[derive(BrinTock, Debug, PartialEq)]
    enum Event<'a, T> {
        /// Documentation is an attribute like any other.
        Text {
            body: Cow<'a, str>,
            größe: [u8; 1 + size_of::<u8>()],
        },
        Pair(Option<&'a T>, #[brintock(clone)] String),
        End,
    }

    let text = Event::Text { body: owned("body"), größe: [1, 2] };
    for event in [&text, &Event::Pair(Some(&7), "name".into()), &Event::End] {
        assert_eq!(&Event::brin_tock(event), event);
    }
    assert!(matches!(Event::brin_tock(&text), Event::Text { body: Cow::Borrowed(_), .. }));
}

#[test]
#[expect(non_camel_case_types)]
fn a_parameter_that_may_borrow_is_converted() {
    #[derive(BrinTock)]
    #[brintock(may_borrow(T))]
    struct Listed<T: ?Sized>(u8, T);
    #[derive(BrinTock)]
    struct Marked<#[brintock(may_borrow)] Größe>(Option<Größe>);
    #[derive(BrinTock)]
    #[brintock(may_borrow(r#type))]
    struct Raw<'a, r#type>(r#type, Cow<'a, str>);
    // The brackets are made anew, and the `<` and the `-` in them must not become `<-`.
    #[derive(BrinTock)]
    #[brintock(may_borrow(T))]
    struct Array<'a, T>(&'a [T; if 0 < -1 { 0 } else { 1 }]);

    let text = "text";
    assert!(ptr::eq(Listed::<&str>::brin_tock(&Listed(1, text)).1, text));
    assert_eq!(Marked::<&str>::brin_tock(&Marked(Some(text))).0, Some(text));
    let raw = Raw(text, owned("owned"));
    let view = Raw::<&str>::brin_tock(&raw);
    assert!(ptr::eq(view.0, text) && ptr::eq(&*view.1, &*raw.1));
    assert!(ptr::eq(Array::<&str>::brin_tock(&Array(&[text])).0[0], text));
}

#[test]
fn cfg_can_remove_a_parameter_of_a_function_pointer() {
    #[rustfmt::skip] // It would delete the parameters' attributes.
    #[derive(BrinTock)]
    struct Callbacks<'a, T: Into<fn(#[cfg(any())] u8, u16) -> u16>>(
        &'a fn(#[cfg(any())] u8, u16, #[cfg(any())] u32, u16) -> u16,
        &'a T,
    );

    let callbacks = Callbacks::<fn(u16) -> u16>(&(u16::max as _), &(u16::swap_bytes as _));
    let view = Callbacks::brin_tock(&callbacks);
    assert_eq!(view.0(1, view.1(1)), 256);
}

type Text<'a> = Cow<'a, str>;

#[test]
fn an_item_can_come_from_a_macro() {
    macro_rules! item {
        ($(#[$meta:meta])* $vis:vis $name:ident<$life:lifetime, $param:ident: $bound:path>
         ($borrowed:ty, $length:expr, $literal:literal, $block:block)) => {
            #[derive(BrinTock)]
            $vis struct $name<$life, $param: $bound>(
                $vis $crate::Text<$life>,
                $vis $borrowed,
                $vis &$life [[[$param; $length * 2]; $literal]; $block],
                $(#[$meta])* $vis String,
            );
        };
    }
    // The length keeps its grouping only if its brackets go back to the compiler untouched.
    item!(#[brintock(clone)] Made<'a, T: std::fmt::Debug>(Option<&'a T>, 1 + 1, 1, { 1 }));

    let made = Made(owned("text"), Some(&1), &[[[2, 3, 4, 5]]], "cloned".into());
    let view = Made::brin_tock(&made);
    assert!(ptr::eq(&*view.0, &*made.0) && ptr::eq(view.2, made.2));
    assert_eq!((view.1, &*view.3), (Some(&1), "cloned"));
}

#[test]
fn the_derives_variables_do_not_take_the_hygiene_of_the_users_names() {
    macro_rules! items {
        ($whole:ident, $field:ident) => {
            #[derive(BrinTock, Clone)]
            struct $whole(#[brintock(clone)] u8);
            #[derive(BrinTock)]
            struct FieldWise<'a> {
                $field: &'a str,
            }
        };
    }
    items!(Whole, text);

    assert_eq!(Whole::brin_tock(&Whole(1)).0, 1);
    assert_eq!(FieldWise::brin_tock(&FieldWise { text: "text" }).text, "text");
}

#[test]
fn what_a_macro_passes_in_is_read_as_the_compiler_reads_it() {
    macro_rules! item {
        ($colon:tt ?Sized, $function:path, $($statement:stmt);*) => {
            #[derive(BrinTock)]
            struct Made<'a, T $colon ::std::marker::Send>(
                &'a [T; $function()],
                &'a [fn(name $colon ::std::primitive::u8, &'a T); { $($statement)* }],
            );
        };
    }
    item!(:?Sized, size_of<u16>, assert!(true); [1, 2].len());

    let made = Made(&[1, 2], &[|_, _| {}; 2]);
    assert!(ptr::eq(Made::brin_tock(&made).0, made.0));
}
