#pragma once

// A disk that is full beyond the first two pages of every file: while an object lives, every
// SQLite connection opened uses SQLite's own files, with each write past that point answered
// the way a full disk answers.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
};
