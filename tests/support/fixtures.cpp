/*
 * Gives each test its own copy of the delivered files, catches what is written to standard error,
 * and brings about file failures on demand. The two failure classes change process or thread
 * settings when created and put the old values back when destroyed, so they need a narrow scope.
 * Warnings gather until TakeWarnings empties the stream, and those left at the end fail the test.
 */
#include "fixtures.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iostream>
#include <random>

namespace brelta {
namespace {

std::filesystem::path CopyDeliveredFiles() {
  const std::string name = "brelta test č " + std::to_string(std::random_device()());
  std::filesystem::path copy = std::filesystem::temp_directory_path() / name;
  // Without the recursive option, files in subfolders are not copied.
  std::filesystem::copy(DELIVERED_FILES, copy);
  return copy;
}

std::uint64_t ExchangeFileSizeLimit(std::uint64_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes, so the old value can be set again without special rights.
  const std::uint64_t before = std::exchange(limit.rlim_cur, bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
  return before;
}

// Root's right to read any file is among these.
std::uint32_t ExchangePrivileges(std::uint32_t privileges) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
  syscall(SYS_capget, &header, sets.data());
  // The permitted set is left alone, which lets a later call bring the effective rights back.
  const std::uint32_t before = std::exchange(sets[0].effective, privileges);
  syscall(SYS_capset, &header, sets.data());
  return before;
}

}  // namespace

void PrintTo(Point point, std::ostream* out) {
  *out << point.left << ", " << point.top;
}

// The unary plus makes each part an int, so that it prints as a number and not as a character.
void PrintTo(Color color, std::ostream* out) {
  *out << "rgb(" << +color.red << ", " << +color.green << ", " << +color.blue << ")";
}

void PrintTo(const ShownMessage& message, std::ostream* out) {
  *out << message.title << ": " << message.text;
}

FolderTest::FolderTest()
    : path(CopyDeliveredFiles()), standardError_(std::cerr.rdbuf(warnings_.rdbuf())) {}

FolderTest::~FolderTest() {
  EXPECT_THAT(TakeWarnings(), IsEmpty()) << "warnings that the test did not expect";
  // This must happen before warnings_ is destroyed, or std::cerr would be left with a dead buffer.
  std::cerr.rdbuf(standardError_);
  std::error_code ignored;
  remove_all(path, ignored);
}

void FolderTest::WriteFile(const std::string& name, const std::string& bytes) const {
  RemoveFile(name);
  std::ofstream(path / name, std::ios::binary) << bytes;
}

// A missing file gives an empty string, just as an empty one does.
std::string FolderTest::ReadFile(const std::string& name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(path / name, std::ios::binary).rdbuf();
  return bytes.str();
}

void FolderTest::RemoveFile(const std::string& name) const {
  remove(path / name);
}

void FolderTest::MakeUnreadable(const std::string& name) const {
  RemoveFile(name);
  create_directory(path / name);
}

std::vector<std::string> FolderTest::TakeWarnings() {
  std::vector<std::string> lines;
  for (std::string line; std::getline(warnings_, line);) lines.push_back(line);
  // Reading to the end sets the fail state. Left set, it would make later calls return nothing.
  warnings_.clear();
  warnings_.str("");
  return lines;
}

FullDisk::FullDisk() : limitBefore_(ExchangeFileSizeLimit(4)) {
  // With the signal ignored, a write past the limit fails with an error instead of ending the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk() {
  ExchangeFileSizeLimit(limitBefore_);
}

WriteOnlyFile::WriteOnlyFile(std::filesystem::path file)
    : file_(std::move(file)), privilegesBefore_(ExchangePrivileges(0)) {
  // The mode alone would not stop root, so the constructor has already given up the privileges by
  // now.
  permissions(file_, std::filesystem::perms::owner_write);
}

WriteOnlyFile::~WriteOnlyFile() {
  std::error_code ignored;
  permissions(file_, std::filesystem::perms::owner_read, std::filesystem::perm_options::add,
              ignored);
  ExchangePrivileges(privilegesBefore_);
}

}  // namespace brelta
