//! Lays the item's tokens out for the C++.

use crate::border::{Input, InputToken, TokenKind};
use proc_macro::{Delimiter, Spacing, TokenStream, TokenTree};
use std::fmt::Write;
use std::mem;

#[derive(Default)]
pub struct Item {
    /// Every tree at any depth, by handle. `$crate` cannot be made again from its text and spans
    /// carry hygiene, so the output takes them from here.
    pub trees: Vec<TokenTree>,
    tokens: Vec<InputToken>,
    words: String,
}

impl Item {
    /// Keeps its own stack of open groups, so that no depth of nesting can overflow the real one.
    pub fn read(stream: TokenStream) -> Self {
        let mut item = Self::default();
        let mut open_groups = Vec::new();
        let mut rest = stream.into_iter();
        loop {
            if let Some(tree) = rest.next() {
                let token = item.describe(&tree);
                if let TokenTree::Group(group) = &tree {
                    let symbol = symbols(group.delimiter())[1];
                    let close = InputToken { kind: TokenKind::Close, symbol, ..token };
                    open_groups.push((close, mem::replace(&mut rest, group.stream().into_iter())));
                }
                item.tokens.push(token);
                item.trees.push(tree);
            } else if let Some((close, outer)) = open_groups.pop() {
                item.tokens.push(close);
                rest = outer;
            } else {
                return item;
            }
        }
    }

    /// Points into `self`.
    pub fn as_input(&self) -> Input {
        let Self { tokens, words, .. } = self;
        Input { tokens: tokens.as_ptr(), token_count: tokens.len(), words: words.as_ptr() }
    }

    fn describe(&mut self, tree: &TokenTree) -> InputToken {
        let (kind, symbol, joint) = match tree {
            TokenTree::Ident(ident) => {
                write!(self.words, "{ident}").expect("a string takes any text");
                (TokenKind::Ident, 0, false)
            }
            TokenTree::Punct(punct) => {
                (TokenKind::Punct, punct.as_char() as u8, matches!(punct.spacing(), Spacing::Joint))
            }
            TokenTree::Literal(_) => (TokenKind::Literal, 0, false),
            TokenTree::Group(group) => (TokenKind::Open, symbols(group.delimiter())[0], false),
        };
        let handle = self.trees.len() as u32;
        InputToken { word_end: self.words.len(), handle, kind, symbol, joint }
    }
}

fn symbols(delimiter: Delimiter) -> [u8; 2] {
    match delimiter {
        Delimiter::Parenthesis => *b"()",
        Delimiter::Brace => *b"{}",
        Delimiter::Bracket => *b"[]",
        Delimiter::None => [0, 0],
    }
}
