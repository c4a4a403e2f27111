//! Compiles the C++ under `src` into a static library, which the shim links.

use std::path::{Path, PathBuf};
use std::process::{self, Command};
use std::{env, fs, io, thread};

/// Cargo does not optimise a proc-macro crate, so the level is ours to choose. The user's
/// `CXXFLAGS` come later and override these.
const FLAGS: &[&str] = &["-std=c++20", "-O2", "-fPIC", "-fvisibility=hidden", "-I.", "-Isrc"];

/// The sources of each are compiled as one, since reading the standard headers takes longer than
/// compiling any one of our files.
const DIRECTORIES: &[&str] =
    &["src", "src/syntax/grammar", "src/syntax", "src/bridge", "src/tokens"];

fn main() {
    if let Err(message) = build() {
        eprintln!("error: {message}");
        process::exit(1);
    }
}

fn build() -> Result<(), String> {
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").ok_or("cargo did not set OUT_DIR")?);
    let compiler = Tool::new("CXX", "c++", "a C++20 compiler (g++ or clang++)");
    let archiver = Tool::new("AR", "ar", "an archiver (from binutils or LLVM)");
    let user_flags = setting("CXXFLAGS");

    let object = |directory: &str| out_dir.join(directory.replace('/', "-") + ".o");
    in_parallel(|directory| {
        let unit = object(directory).with_extension("cpp");
        write_unit(directory, &unit).map_err(|error| format!("{directory}: {error}"))?;
        compiler.run(|command| {
            command.args(FLAGS).args(&user_flags);
            command.arg("-c").arg(unit).arg("-o").arg(object(directory));
        })
    })?;
    archiver.run(|command| {
        command.arg("crs").arg(out_dir.join("libbrintock_core.a"));
        command.args(DIRECTORIES.iter().map(|directory| object(directory)));
    })?;

    println!("cargo::rustc-link-search=native={}", out_dir.display());
    println!("cargo::rustc-link-lib=static=brintock_core");
    println!("cargo::rustc-link-lib={}", standard_library(&[compiler.words, user_flags].concat()));
    Ok(())
}

/// The words of an environment variable that the build depends on.
fn setting(variable: &str) -> Vec<String> {
    println!("cargo::rerun-if-env-changed={variable}");
    env::var(variable).unwrap_or_default().split_whitespace().map(String::from).collect()
}

/// Writes a file that includes the directory's sources, and has cargo watch them and its headers.
fn write_unit(directory: &str, unit: &Path) -> io::Result<()> {
    let mut includes = Vec::new();
    for entry in fs::read_dir(directory)? {
        let path = format!("{directory}/{}", entry?.file_name().to_string_lossy());
        if path.ends_with(".cpp") {
            includes.push(format!("#include \"{path}\"\n"));
        } else if !path.ends_with(".h") {
            continue;
        }
        println!("cargo::rerun-if-changed={path}");
    }
    includes.sort();
    fs::write(unit, includes.concat())
}

/// Runs `job` on every directory, with no more at once than cargo allows.
fn in_parallel(job: impl Fn(&str) -> Result<(), String> + Sync) -> Result<(), String> {
    let jobs = env::var("NUM_JOBS").map_or(1, |jobs| jobs.parse().unwrap_or(1));
    let share = |worker| DIRECTORIES.iter().skip(worker).step_by(jobs).try_for_each(|d| job(d));
    thread::scope(|scope| {
        let workers: Vec<_> = (0..jobs.min(DIRECTORIES.len()))
            .map(|worker| scope.spawn(move || share(worker)))
            .collect();
        workers.into_iter().try_for_each(|worker| worker.join().expect("a job panicked"))
    })
}

fn standard_library(compiler_words: &[String]) -> &'static str {
    let target = env::var("TARGET").unwrap_or_default();
    let by_default = ["apple", "freebsd", "openbsd"].iter().any(|system| target.contains(system));
    let by_request = compiler_words.iter().any(|word| word == "-stdlib=libc++");
    if by_default || by_request { "c++" } else { "stdc++" }
}

/// A program that an environment variable can name, with arguments as in `CXX="ccache g++"`.
struct Tool {
    variable: &'static str,
    words: Vec<String>,
    description: &'static str,
}

impl Tool {
    fn new(variable: &'static str, default: &str, description: &'static str) -> Self {
        let mut words = setting(variable);
        if words.is_empty() {
            words.push(default.into());
        }
        Self { variable, words, description }
    }

    fn run(&self, add_arguments: impl FnOnce(&mut Command)) -> Result<(), String> {
        let Self { variable, words, description } = self;
        let mut command = Command::new(&words[0]);
        add_arguments(command.args(&words[1..]));
        let fault = match command.status() {
            Ok(status) if status.success() => return Ok(()),
            Ok(status) => format!("{command:?} failed ({status})"),
            Err(error) => format!("cannot run `{}`: {error}", words[0]),
        };
        Err(format!(
            "{fault}\nbrintock-derive needs {description}. \
             Install one (on Debian or Ubuntu: `apt install g++`), or name it in {variable}."
        ))
    }
}
