#pragma once

// Plugs the chess core into the engine for the whole process: its log lines go to Engine::Log, its
// random draws come from Engine::Random::Global(). Calling it again changes nothing.
void InstallChessAdapters();
