//! Compiles the C++ under `src` into a static library, which the shim links.

use std::path::{Path, PathBuf};
use std::process::{self, Command};
use std::{env, fmt, fs, io, thread};

/// Cargo does not optimise a proc-macro crate, so the level is ours to choose. The user's
/// `CXXFLAGS` come later and override these.
const DEFAULT_FLAGS: &[&str] = &["-O2", "-fvisibility=hidden", "-I.", "-Isrc"];

/// These come last, since `CXXFLAGS` are meant for the user's own program. rustc links and loads us
/// with no C++ optimiser and no sanitizer's runtime, and a `-Werror` must find no warning.
const REQUIRED_FLAGS: &[&str] =
    &["-std=c++20", "-fexceptions", "-fPIC", "-fno-lto", "-fno-sanitize=all", "-w"];

/// The user's flags that start like this are left out: they need a runtime too, or LTO, and no
/// later flag undoes them with both compilers.
const IGNORED_FLAGS: &[&str] = &[
    "--coverage",
    "-fcoverage-",
    "-fcs-profile-",
    "-fprofile-",
    "-fsanitize-",
    "-fvirtual-function-elimination",
    "-fwhole-program",
];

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
    let user_flags = Setting::read("CXXFLAGS");
    let is_kept = |flag: &&String| !IGNORED_FLAGS.iter().any(|start| flag.starts_with(start));
    let compiler = Tool {
        program: Setting::read("CXX").or("c++"),
        flags: Some(&user_flags),
        description: "a C++20 compiler (g++ or clang++)",
        package: "g++",
    };
    let archiver = Tool {
        program: Setting::read("AR").or("ar"),
        flags: None,
        description: "an archiver (from binutils or LLVM)",
        package: "binutils",
    };

    let object = |directory: &str| out_dir.join(directory.replace('/', "-") + ".o");
    in_parallel(|directory| {
        let unit = object(directory).with_extension("cpp");
        write_unit(directory, &unit).map_err(|error| format!("{directory}: {error}"))?;
        compiler.run(|command| {
            command
                .args(DEFAULT_FLAGS)
                .args(user_flags.words.iter().filter(is_kept))
                .args(REQUIRED_FLAGS);
            command.arg("-c").arg(unit).arg("-o").arg(object(directory));
        })
    })?;
    archiver.run(|command| {
        command.arg("crs").arg(out_dir.join("libbrintock_core.a"));
        command.args(DIRECTORIES.iter().map(|directory| object(directory)));
    })?;

    println!("cargo::rustc-link-search=native={}", out_dir.display());
    println!("cargo::rustc-link-lib=static=brintock_core");
    let compiler_words = [compiler.program.words, user_flags.words].concat();
    println!("cargo::rustc-link-lib={}", standard_library(&compiler_words));
    Ok(())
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

/// An environment variable that the build depends on, under the name that is in effect.
struct Setting {
    variable: String,
    words: Vec<String>,
}

impl Setting {
    /// A derive is always built for the host, so `TARGET_NAME` is never meant for us.
    fn read(name: &str) -> Self {
        let triple = env::var("TARGET").unwrap_or_default();
        let underscored = triple.replace(['-', '.'], "_");
        let specific =
            [format!("{name}_{triple}"), format!("{name}_{underscored}"), format!("HOST_{name}")];
        for variable in specific.into_iter().chain([name.into()]) {
            println!("cargo::rerun-if-env-changed={variable}");
            if let Ok(value) = env::var(&variable) {
                let words = value.split_whitespace().map(String::from).collect();
                return Self { variable, words };
            }
        }
        Self { variable: name.into(), words: Vec::new() }
    }

    fn or(mut self, default: &str) -> Self {
        if self.words.is_empty() {
            self.words.push(default.into());
        }
        self
    }
}

impl fmt::Display for Setting {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        write!(formatter, "{}={:?}", self.variable, self.words.join(" "))
    }
}

/// A program that a setting names, with arguments as in `CXX="ccache g++"`.
struct Tool<'a> {
    program: Setting,
    flags: Option<&'a Setting>,
    description: &'static str,
    package: &'static str,
}

impl Tool<'_> {
    fn run(&self, add_arguments: impl FnOnce(&mut Command)) -> Result<(), String> {
        let Self { program, flags, description, package } = self;
        let mut command = Command::new(&program.words[0]);
        add_arguments(command.args(&program.words[1..]));
        match command.status() {
            Ok(status) if status.success() => Ok(()),
            Ok(status) => Err(format!(
                "{command:?} failed ({status})\n\
                 brintock-derive needs {description}. The settings in effect: {program} {}",
                flags.map(Setting::to_string).unwrap_or_default()
            )),
            Err(error) => Err(format!(
                "cannot run `{}`: {error}\nbrintock-derive needs {description}. Install one \
                 (on Debian or Ubuntu: `apt install {package}`), or name it in {}.",
                program.words[0], program.variable
            )),
        }
    }
}
