//! Makes the compiler's tokens from the C++'s answer, with one call into the compiler per group.

use crate::border::{Answer, OutputKind, OutputTree, SpanKind};
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::mem;

/// Panics with the text of an abnormal end, which the compiler reports as a failed derive.
pub fn build(answer: &Answer, item: &[TokenTree]) -> TokenStream {
    let (trees, bounds) = match answer.streams() {
        Ok(streams) => streams,
        Err(abnormal_end) => panic!("{}", abnormal_end.to_string_lossy()),
    };
    let call_site = Span::call_site();
    let mut streams = vec![TokenStream::new(); bounds.len() - 1];
    for index in (0..streams.len()).rev() {
        let (next, end) = (bounds[index], bounds[index + 1]);
        let builder = Builder { trees, next, end, item, call_site, streams: &mut streams };
        streams[index] = builder.collect();
    }
    streams.swap_remove(0)
}

/// The trees of one stream. Cargo builds this crate unoptimised, where each layer of an iterator
/// adapter would be one more call per token.
struct Builder<'a> {
    trees: &'a [OutputTree],
    next: usize,
    end: usize,
    item: &'a [TokenTree],
    call_site: Span,
    /// Those after this one are built.
    streams: &'a mut [TokenStream],
}

impl Iterator for Builder<'_> {
    type Item = TokenTree;

    fn next(&mut self) -> Option<TokenTree> {
        if self.next == self.end {
            return None;
        }
        let tree = &self.trees[self.next];
        self.next += 1;

        let origin = tree.handle as usize;
        let span = match tree.span {
            SpanKind::CallSite => self.call_site,
            SpanKind::Same => self.item[origin].span(),
            SpanKind::ClosingDelimiter => closing_span(&self.item[origin]),
            SpanKind::CallSiteLocatedAt => self.call_site.located_at(self.item[origin].span()),
        };
        Some(match tree.kind {
            OutputKind::FromItem => self.item[origin].clone(),
            OutputKind::Ident => TokenTree::Ident(Ident::new(tree.text(), span)),
            OutputKind::Punct => {
                let spacing = if tree.joint { Spacing::Joint } else { Spacing::Alone };
                let mut punct = Punct::new(tree.symbol as char, spacing);
                punct.set_span(span);
                TokenTree::Punct(punct)
            }
            OutputKind::String => {
                let mut literal = Literal::string(tree.text());
                literal.set_span(span);
                TokenTree::Literal(literal)
            }
            OutputKind::Group => {
                let contents = mem::take(&mut self.streams[tree.stream as usize]);
                let mut group = Group::new(delimiter(tree.symbol), contents);
                group.set_span(span);
                TokenTree::Group(group)
            }
        })
    }

    fn size_hint(&self) -> (usize, Option<usize>) {
        (self.end - self.next, Some(self.end - self.next))
    }
}

fn closing_span(tree: &TokenTree) -> Span {
    if let TokenTree::Group(group) = tree { group.span_close() } else { tree.span() }
}

fn delimiter(symbol: u8) -> Delimiter {
    match symbol {
        b'(' => Delimiter::Parenthesis,
        b'{' => Delimiter::Brace,
        b'[' => Delimiter::Bracket,
        _ => Delimiter::None,
    }
}
