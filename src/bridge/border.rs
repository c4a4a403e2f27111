//! The border between the shim and the C++. `border.h` declares the same, and says what it means.

use std::ffi::{CStr, c_char, c_void};
use std::{ptr, slice};

#[repr(u8)]
pub enum TokenKind {
    Ident,
    Punct,
    Literal,
    Open,
    Close,
}

#[repr(C)]
pub struct InputToken {
    pub word_end: usize,
    pub handle: u32,
    pub kind: TokenKind,
    pub symbol: u8,
    pub joint: bool,
}

#[repr(C)]
pub struct Input {
    pub tokens: *const InputToken,
    pub token_count: usize,
    pub words: *const u8,
}

#[repr(u8)]
#[expect(dead_code, reason = "only the C++ makes these")]
pub enum OutputKind {
    FromItem,
    Ident,
    Punct,
    String,
    Group,
}

#[repr(u8)]
#[expect(dead_code, reason = "only the C++ makes these")]
pub enum SpanKind {
    CallSite,
    Same,
    ClosingDelimiter,
    CallSiteLocatedAt,
}

#[repr(C)]
pub struct OutputTree {
    text: *const u8,
    text_size: u32,
    pub handle: u32,
    pub stream: u32,
    pub kind: OutputKind,
    pub span: SpanKind,
    pub symbol: u8,
    pub joint: bool,
}

#[repr(C)]
pub struct Answer {
    trees: *const OutputTree,
    stream_bounds: *const usize,
    stream_count: usize,
    abnormal_end: *const c_char,
    storage: *mut c_void,
}

const _: () = {
    let word = size_of::<usize>();
    assert!(size_of::<InputToken>() == word + 8);
    assert!(size_of::<Input>() == 3 * word);
    assert!(size_of::<OutputTree>() == word + 16);
    assert!(size_of::<Answer>() == 5 * word);
};

unsafe extern "C" {
    pub fn brintock_expand(input: Input) -> Answer;
    fn brintock_release(storage: *mut c_void);
}

impl OutputTree {
    pub fn text(&self) -> &str {
        // SAFETY: the C++ gives UTF-8 that lives as long as the answer that holds `self`.
        unsafe { &*(ptr::slice_from_raw_parts(self.text, self.text_size as usize) as *const str) }
    }
}

impl Answer {
    /// The trees and the bounds of the streams among them, or the text of the abnormal end.
    pub fn streams(&self) -> Result<(&[OutputTree], &[usize]), &CStr> {
        if self.stream_count == 0 {
            // SAFETY: without streams there is a text, which lives as long as the storage.
            return Err(unsafe { CStr::from_ptr(self.abnormal_end) });
        }
        // SAFETY: both arrays are in the storage, and the last stream ends where the trees do.
        unsafe {
            let bounds = slice::from_raw_parts(self.stream_bounds, self.stream_count + 1);
            Ok((slice::from_raw_parts(self.trees, bounds[self.stream_count]), bounds))
        }
    }
}

impl Drop for Answer {
    fn drop(&mut self) {
        // SAFETY: the storage came from `brintock_expand`, and this is its only owner.
        unsafe { brintock_release(self.storage) }
    }
}
