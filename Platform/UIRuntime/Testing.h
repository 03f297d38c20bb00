#pragma once
// Test hooks of the movie runtime. Only tests include this header.
namespace UIRuntime::Testing
{
// Unloads every movie, forgets every script and pending job and puts the settings back.
void Reset();
} // namespace UIRuntime::Testing
