/*
 * Runs the simulator through a shell pipe, collects its standard output to the end, and parses
 * that as JSON on request.
 */
#include "sim_run.h"

#include "../support/built_program.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <sys/wait.h>

SimRun run_sim(const std::string& args) {
    SimRun run;
    const std::string command = programCommand(LUMARO_SIM) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    // An abnormal end gives -1, the same status as a pipe that never opened.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

Json::Value run_sim_json(const std::string& args) {
    const SimRun run = run_sim(args + " --json");
    // This check does not stop the function, so a failed run still goes on to the parse.
    EXPECT_EQ(run.status, 0) << args;
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(run.out);
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors << "\n" << run.out;
    return value;
}
